#pragma once
// Copying and letting go of many texts that share one buffer (a table read
// from a file shares the file's decoded text) without an atomic count per
// text: the counts are changed once for the lot of them. A count per text
// costs as much as the rest of building a table of thousands of rows.
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The parts joined in a buffer of exactly their size. A part that is a
// share of a whole decoded file would, copied and appended to, take room
// for the rest of that file.
inline QString joinedOwn(std::initializer_list<QStringView> parts) {
  qsizetype size = 0;
  for (const QStringView p : parts) size += p.size();
  QString s;
  s.reserve(size);
  for (const QStringView p : parts) s.append(p);
  return s;
}

// Copies of texts, those of one buffer (the first buffer met) made without
// a count of their own: the shares the copies may take, at most `limit`,
// are counted in advance in one step, and those not taken are given back
// when this object goes. Texts of any other buffer are copied as usual.
// The texts copied from must outlive this object: they hold the buffer
// while the advance is counted on it.
class TextShares {
 public:
  explicit TextShares(qsizetype limit) : limit_(std::clamp<qsizetype>(limit, 0, 1 << 30)) {}
  ~TextShares() {
    // Never the last share: the texts copied from still hold theirs.
    if (d_ && left_ > 0) d_->ref_.fetchAndAddRelaxed(-static_cast<int>(left_));
  }
  TextShares(const TextShares&) = delete;
  TextShares& operator=(const TextShares&) = delete;

  QString share(const QString& s) { return share(s, 0, s.size()); }
  // A share of `length` characters of `s` from `from` on. The character
  // after them must be a 0 (the end every text's characters have).
  QString share(const QString& s, qsizetype from, qsizetype length) {
    const QString::DataPointer& p = s.data_ptr();
    if (!p.d) return s.mid(from, length);  // no buffer (empty, or a literal): nothing counted
    if (!d_ && limit_ > 0) {
      d_ = p.d;
      left_ = limit_;
      d_->ref_.fetchAndAddRelaxed(static_cast<int>(left_));
    }
    if (p.d != d_ || left_ == 0) {
      QString::DataPointer one = p;  // counts one share
      one.ptr += from;
      one.size = length;
      return QString(std::move(one));
    }
    --left_;
    return QString(QString::DataPointer(d_, p.ptr + from, length));
  }
  // `cell` = `s` as a share (see share()), `cell`'s old text let go
  // through `old`.
  template <class Releases>
  void assign(QString& cell, const QString& s, Releases& old) {
    old.release(cell);
    QString one = share(s);
    cell.swap(one);
  }

 private:
  qsizetype limit_;
  QTypedArrayData<char16_t>* d_ = nullptr;
  qsizetype left_ = 0;
};

// Short plain texts (numbers) written one after another into one buffer,
// each ended by a 0 as every text's characters are: the texts made of it
// are shares of one allocation, not one each, and a table's copies of them
// can be counted together through TextShares.
class PackedTexts {
 public:
  void reserve(qsizetype texts, qsizetype chars) {
    spans_.reserve(static_cast<size_t>(texts));
    chars_.reserve(static_cast<size_t>(chars + texts));
  }
  // Characters below 0x80 only.
  void add(const char* s, qsizetype n) {
    spans_.emplace_back(static_cast<qsizetype>(chars_.size()), n);
    chars_.append(s, static_cast<size_t>(n));
    chars_ += '\0';
  }
  qsizetype count() const { return static_cast<qsizetype>(spans_.size()); }
  // Makes the buffer; every text is added by then.
  void finish() {
    buffer_ = QString::fromLatin1(chars_.data(), static_cast<qsizetype>(chars_.size()));
    std::string().swap(chars_);
  }
  // Text i (after finish()), a share of the buffer taken through `shares`
  // (TextShares(0) gives each text a count of its own).
  QString text(qsizetype i, TextShares& shares) const {
    const auto& [from, length] = spans_[static_cast<size_t>(i)];
    return shares.share(buffer_, from, length);
  }

 private:
  std::string chars_;
  std::vector<std::pair<qsizetype, qsizetype>> spans_;  // start and length
  QString buffer_;
};

// Copies of texts of any characters, written one after another into one
// buffer, each ended by a 0: a table that keeps a few texts of a large
// decoded file keeps one allocation of its own for them, not one per text
// (nor the whole file). Texts are added first; after finish() each is a
// share of the buffer, taken through TextShares.
class TextCopies {
 public:
  // Adds the text made of `parts` one after another; returns its number.
  qsizetype add(std::initializer_list<QStringView> parts) {
    const qsizetype from = static_cast<qsizetype>(chars_.size());
    for (QStringView p : parts) chars_.append(reinterpret_cast<const char16_t*>(p.data()), static_cast<size_t>(p.size()));
    return ended(from);
  }
  qsizetype add(QStringView s) {
    const qsizetype from = static_cast<qsizetype>(chars_.size());
    chars_.append(reinterpret_cast<const char16_t*>(s.data()), static_cast<size_t>(s.size()));
    return ended(from);
  }
  // A text of characters below 0x80 (a number's text).
  qsizetype add(const char* s, qsizetype n) {
    const qsizetype from = static_cast<qsizetype>(chars_.size());
    for (qsizetype i = 0; i < n; ++i) chars_ += static_cast<char16_t>(static_cast<unsigned char>(s[i]));
    return ended(from);
  }
  qsizetype count() const { return static_cast<qsizetype>(spans_.size()); }
  // Empties it for texts to be added again, keeping the room taken so far
  // (a list read again and again, such as one after another customer's,
  // needs no fresh memory each time).
  void clear() {
    chars_.clear();
    spans_.clear();
    buffer_ = QString();
    finished_ = false;
  }
  // Text i as it lies in the buffer, valid until the next add().
  QStringView view(qsizetype i) const {
    const auto& [from, length] = spans_[static_cast<size_t>(i)];
    return finished_ ? QStringView(buffer_).sliced(from, length) : QStringView(chars_.data() + from, length);
  }
  // Nothing is added after this: the texts move into one QString.
  void finish() {
    buffer_ = QString(reinterpret_cast<const QChar*>(chars_.data()), static_cast<qsizetype>(chars_.size()));
    std::u16string().swap(chars_);
    finished_ = true;
  }
  // Text i (after finish()), a share of the buffer; an empty text holds no
  // share.
  QString text(qsizetype i, TextShares& shares) const {
    const auto& [from, length] = spans_[static_cast<size_t>(i)];
    return length ? shares.share(buffer_, from, length) : QString();
  }

 private:
  qsizetype ended(qsizetype from) {
    spans_.emplace_back(from, static_cast<qsizetype>(chars_.size()) - from);
    chars_ += u'\0';
    return static_cast<qsizetype>(spans_.size()) - 1;
  }
  // Added to as a plain string (far cheaper per text than a QString's
  // append), made a QString once by finish().
  std::u16string chars_;
  QString buffer_;
  bool finished_ = false;
  std::vector<std::pair<qsizetype, qsizetype>> spans_;  // start and length
};

// Texts let go, those of one buffer (the first buffer met) counted off
// together when this object goes (the buffer is freed then if no other
// text holds it). Texts of any other buffer are let go at once.
class TextReleases {
 public:
  TextReleases() = default;
  ~TextReleases() { flush(); }
  TextReleases(const TextReleases&) = delete;
  TextReleases& operator=(const TextReleases&) = delete;

  // Empties `s`.
  void release(QString& s) {
    QString::DataPointer& p = s.data_ptr();
    if (!p.d) {
      s = QString();
      return;
    }
    if (!d_) d_ = p.d;
    if (p.d != d_) {
      s = QString();
      return;
    }
    ++count_;
    p.d = nullptr;  // its share is now counted here
    p.ptr = nullptr;
    p.size = 0;
  }
  void flush() {
    if (!d_) return;
    if (count_ > 1) d_->ref_.fetchAndAddRelaxed(-static_cast<int>(count_ - 1));
    // The last share through the usual release, which frees the buffer
    // when it was the last one at all.
    if (count_ > 0) {
      QString::DataPointer last(d_, nullptr, 0);
    }
    d_ = nullptr;
    count_ = 0;
  }

 private:
  QTypedArrayData<char16_t>* d_ = nullptr;
  qsizetype count_ = 0;
};

// Texts let go, each run of texts of one buffer counted off together: a
// table whose rows came from several files, file after file, let go in its
// rows' order costs a count per file, not one per text.
class RunReleases {
 public:
  // Empties `s`.
  void release(QString& s) {
    const QTypedArrayData<char16_t>* d = s.data_ptr().d;
    if (d && d != d_) {
      run_.flush();
      d_ = d;
    }
    run_.release(s);
  }

 private:
  const QTypedArrayData<char16_t>* d_ = nullptr;
  TextReleases run_;
};

}  // namespace platform
