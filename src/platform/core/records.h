#pragma once
// Sequential data files: comma separated records, one per line.
// Reading follows the field rules of the files the shop has always written:
//   - a quoted field runs to its closing quote and may hold commas (and,
//     where a file allows it, line breaks); blanks after the closing quote
//     up to the comma or line end are passed over. Any other text there (a
//     quote inside the field, `"王"小明"`, left by a hand edit) is damage,
//     never dropped: it is read on to the comma or line end and added to
//     the field's text without its quotes and trailing blanks (王小明);
//   - a bare field is trimmed of blanks and tabs;
//   - every field is read as text;
//   - a record ends at an unquoted line end (CR LF, LF or a lone CR);
//   - a record may end before its last fields where a file's layout allows
//     it (see FieldCount): those fields read as empty;
//   - 0x1A, the end-of-file byte older editors and programs left, is no
//     data where it stands before a record: at the end of a file, or at the
//     start of a line with records behind it (an append after the mark).
// Writing: text in double quotes (a double quote inside is dropped, since
// the format cannot carry it), numbers bare, commas between, CR LF after.
#include <QByteArray>
#include <QString>
#include <vector>
#include <QStringList>
#include <QVarLengthArray>

#include "platform/core/shared_text.h"

namespace platform {

// The number of fields a file's records hold, and the fewest a record of
// that file may end after: the fields beyond `least` are ones the program
// may leave empty, and a spreadsheet that saves the file back writes no
// empty column after the last one that holds data in any row. A record that
// ends after `least` fields or more reads as the whole record with the
// missing fields empty (what the program writes there); a record that
// lacks a field before them (one that always holds data: a layout mark, a
// number, a name) is damage. Where every field always holds data, `least`
// is `fields`. A count of 0 takes a record of any number of fields.
// A record that ends early is one only where a line end closes it: the last
// record of a file with no line end after it, lacking fields, is the file
// cut short (its last field may be cut too: 1234 read as 12), damage; so is
// such a record that ends in a bare field, whatever its count (a layout
// mark 42 cut to 4, a comma its last byte): only a closing quote shows
// where a last field ended.
struct FieldCount {
  constexpr FieldCount(int n = 0) : fields(n), least(n) {}
  constexpr FieldCount(int n, int atLeast) : fields(n), least(atLeast) {}
  // Whether a record of n fields is one of these; `closed`: a line end
  // follows it.
  constexpr bool takes(qsizetype n, bool closed = true) const {
    return fields <= 0 || (n >= least && n <= fields && (closed || n == fields));
  }
  int fields;
  int least;
};

// The fields of one record as they lie in a file's bytes, none of them
// decoded: each becomes a text only when it is asked for, and then reads
// exactly as RecordReader::next() reads it. A table that keeps the file's
// bytes and where its records start holds its texts at one byte a byte (a
// character of a pair is two bytes, where a text takes two bytes for every
// character), and what it never shows is never decoded. Fields of one line
// only (no line breaks inside quotes). The bytes must outlive the slices.
class RecordSlices {
 public:
  qsizetype size() const { return slices_.size(); }
  bool isEmpty(qsizetype k) const { return slices_[k].from == slices_[k].to; }
  // The bytes of field k's text: no fewer than its characters, nor than the
  // code-page-950 bytes they are written back as.
  qsizetype byteSize(qsizetype k) const { return slices_[k].to - slices_[k].from; }
  // Decodes field k into `out` (room for byteSize(k) characters); returns
  // its length.
  qsizetype decode(qsizetype k, char16_t* out) const;
  QString text(qsizetype k) const;
  // Whether field k reads as `text` (nothing made of it).
  bool equals(qsizetype k, QStringView text) const;
  // The number field k's text begins with, as Val reads it.
  double number(qsizetype k) const;
  // f(text) with field k's text, made in a buffer of its own for the call.
  template <class F>
  decltype(auto) withText(qsizetype k, F&& f) const {
    QVarLengthArray<char16_t, 256> buffer(byteSize(k));
    return f(QStringView(buffer.data(), decode(k, buffer.data())));
  }
  // What a rewrite needs to copy fields it would write back unchanged.
  // Whether field k lies as RecordWriter writes a text: text() in quotes
  // with nothing between them and the commas around it; bare() with no
  // quotes and no blanks around it. Such a field's bytes are those the
  // writer writes for its text when they read back as themselves, and
  // readsBack() says that of every byte of the record (see
  // cp950::roundTrips).
  bool placedAsText(qsizetype k) const;
  bool placedBare(qsizetype k) const;
  bool readsBack() const;
  // The bytes of fields first to last as they lie in the record, their
  // quotes and the commas between them included.
  QByteArrayView fieldBytes(qsizetype first, qsizetype last) const;
  // Where the record starts in the bytes, and its bytes (without its line
  // end): copied with a line end after them, they are a record of their own
  // whose fields find() finds again.
  qsizetype recordStart() const { return start_; }
  QByteArrayView record() const { return QByteArrayView(data_ + start_, end_ - start_); }
  // The fields of the record at `start` of `data` found again: a record
  // RecordReader::nextSlices() read as Ok there, from the same bytes (its
  // data()), with the field count it was read with.
  void find(QByteArrayView data, qsizetype start, FieldCount expected = {});

 private:
  friend class RecordReader;
  // The fields up to `fields` a record that ends early lacks: empty, at its
  // end.
  void addMissing(int fields);
  struct Slice {
    qsizetype from, to;  // its text's bytes, without quotes or the blanks before it
    bool quoted;         // a bare field's blanks at its end are no text
    bool missing = false;  // a field the record ends before: empty, no bytes
  };
  const char* data_ = nullptr;
  qsizetype start_ = 0, end_ = 0;
  QVarLengthArray<Slice, 16> slices_;
};

class RecordReader {
 public:
  enum class Status {
    Ok,          // a complete record with the expected number of fields
    WrongCount,  // a record with another number of fields (FieldCount): damage
    Unterminated,// a quote still open at the end of the file: damage
    QuoteInField,// a record with the expected number of fields, one of them
                 // with text after its closing quote: damage, that field's
                 // text read whole (see above); the record itself is sound
    End,         // nothing left
  };

  explicit RecordReader(QByteArray bytes);
  ~RecordReader();
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  // The lines of a file, ended where the reader ends a record that holds no
  // line break, without the end-of-file mark: what the repair keeps or drops.
  static QList<QByteArrayView> lines(const QByteArray& bytes);

  // Reads the next record. With a field count, a record with a number of
  // fields it does not take is reported as WrongCount (its fields are still
  // given); a record of a damaged field count and a quote inside a field is
  // WrongCount too. A record it takes that ends early is given with every
  // field, the missing ones empty.
  // `multiLine`: quoted fields may hold line breaks (kept as CR LF).
  // The fields' texts share one buffer, the file decoded once (each text
  // holds a share of it, like a copy of a QString; a change to one text
  // gives it a buffer of its own), so that a table read from a file costs
  // one allocation, not one per field. The buffer lives while any of its
  // texts does.
  // A field outlives the next read only as a text: a QString copied or
  // moved out of the list stays as read, whatever is read next. A view of
  // a field (a QStringView, a pointer to its characters) is no text of its
  // own: the next read gives the list the next record's texts, and where
  // no text holds this record's any more the reader decodes the next one
  // over the same characters, so that a view kept from before shows the
  // next record's text. Keep a QString of what must outlive the record.
  Status next(QStringList& fields, FieldCount expected = {}, bool multiLine = false);

  // The same, decoding only the fields whose bit is set in `wanted` (bit k
  // for field k; bit 63 stands for field 63 and every one after it): the
  // others are found and counted, but left empty. The record's status, its
  // place, the line count and the damage told are those of next().
  Status nextFields(QStringList& fields, quint64 wanted, FieldCount expected = {}, bool multiLine = false);

  // The same (quoted fields on one line) for a reader that wants only the
  // records whose field `field` (0-based) reads as `text`: any other sound
  // record is passed over undecoded, its fields only counted, and `matched`
  // is false (`fields` is then left as it was). A record that is damaged,
  // has another field count or lacks that field is read by next(), so its
  // status is the same as there.
  Status nextWhere(QStringList& fields, FieldCount expected, int field, QStringView text, bool* matched);

  // The same for quoted fields on one line, the fields found but not
  // decoded (see RecordSlices): a sound record (Ok) gives its fields, any
  // other gives its status, and stands where next() leaves it, with no
  // fields. The record's place, the line count and the damage told are those
  // of next(); no text of the whole file is made. The fields a record that
  // ends early lacks are given empty, and lie nowhere in its bytes (none of
  // them is placed as a writer places a field).
  Status nextSlices(RecordSlices& fields, FieldCount expected);

  // The bytes the records lie in: the file's, without the end-of-file mark
  // after them (what RecordSlices::find() finds a record's fields in).
  QByteArrayView data() const { return QByteArrayView(bytes_.constData(), end_); }

  // Lines of the file (line feeds, and an unfinished last line): room for
  // the records before reading them.
  qsizetype lineCount() const;

  bool atEnd() const;
  // Byte offset of the next record to read, and of the last record read.
  qsizetype position() const { return pos_; }
  qsizetype recordStart() const { return recordStart_; }
  // The raw bytes from `offset` to the end (verbatim tail of a file).
  QByteArray rest(qsizetype offset) const { return bytes_.mid(offset); }
  // Raw bytes of the last record read, without its line end.
  QByteArray lastRaw() const;
  const QByteArray& bytes() const { return bytes_; }
  int lineNumber() const { return line_; }  // 1-based line of the next record

 private:
  // Where the next record starts at or after `from` (end_ when none);
  // `line` counts the lines passed over.
  qsizetype nextRecordStart(qsizetype from, int* line) const;
  // next() and nextFields(): with All, every field decoded.
  template <bool All>
  Status read(QStringList& fields, FieldCount expected, bool multiLine, quint64 wanted);

  QByteArray bytes_;
  qsizetype end_ = 0;  // where the data ends: before a trailing end-of-file mark
  QString text_;       // the decoded fields, one after another, each ended by a 0
  qsizetype written_ = 0;
  qsizetype sharesLeft_ = 0;  // shares of text_ counted for texts not made yet
  qsizetype pos_ = 0;
  qsizetype recordStart_ = 0;
  qsizetype recordEnd_ = 0;
  int line_ = 1;
  // The texts the fields' list held before (a table's old texts, given
  // back while it is read again), let go together when the reader goes.
  TextReleases released_;
};

// Splits one record text (without line end) into fields, same rules.
QStringList splitRecord(const QString& line);

class RecordWriter {
 public:
  RecordWriter& text(const QString& s);      // "..." with any " dropped
  RecordWriter& number(double v);            // plain decimal, as numberText
  RecordWriter& bare(const QString& s);      // written as it is, unquoted
  RecordWriter& endRecord();                 // CR LF
  RecordWriter& rawBytes(const QByteArray& b);  // verbatim bytes (kept tails)
  // The bytes written; from here on they can reach a write (see
  // takeUnstorableIn).
  const QByteArray& bytes() const {
    if (!lost_.empty()) handOver();
    return out_;
  }
  QByteArray take() {
    if (!lost_.empty()) handOver();
    return std::move(out_);
  }
  bool lossless() const { return lossless_; }  // false when a char became "?"
  void reserve(qsizetype n) { out_.reserve(n); }
  // Writes on into `buffer`'s room, emptied first (a writer of one record
  // after another reuses one buffer per record).
  void reuse(QByteArray&& buffer) {
    out_ = std::move(buffer);
    out_.resize(0);
    first_ = true;
    lost_.clear();
  }

 private:
  void sep();
  void note(qsizetype from, QStringView text);
  void handOver() const;
  QByteArray out_;
  bool first_ = true;
  bool lossless_ = true;
  // The fields written with "?" for a character (their bytes as written)
  // while the bytes have not left the writer: a writer let go, or reused,
  // before that forgets them with its bytes, never written.
  struct Lost {
    QByteArray field;
    QString character;
  };
  mutable std::vector<Lost> lost_;
};

// Drops double quotes: the format cannot carry them inside a quoted field.
QString withoutQuotes(const QString& s);

// No "?" reaches a data file in place of a character code page 950 cannot
// hold. A RecordWriter that meets such a character notes the field it wrote
// with "?" (its bytes as written) and the character; every write of a file
// (replaceFile, appendRecords, appendFile, a FileTransaction's commit) whose
// bytes hold a noted field is refused, naming the character (a "?" the
// text really holds is written as ever, unless it is in the very bytes of
// a field noted and not yet refused). A note lasts only while the bytes it
// was made in can still be written: it is forgotten with a writer let go
// before its bytes left it (bytes(), take()), and otherwise when the thread
// that made it is idle again in its event loop (not inside a modal one):
// the action that made it has made its writes, and a later action's field
// of the same bytes is its own. The boxes
// keep such characters out as they are typed: this is the last guard, for
// a text set by the program itself.
// The character of the first noted field `bytes` hold, or none (empty).
// The field is forgotten then: the write that held it is refused and told.
QString takeUnstorableIn(QByteArrayView bytes);
// How many fields were noted so far (a record made with one is not kept
// for a later write: see the data store's record cache).
quint64 unstorableNotes();
// Forgets every noted field (tests).
void forgetUnstorable();

}  // namespace platform
