#include "platform/windows/printer.h"

#include "platform/core/dates.h"
#include "platform/core/services.h"
#include "platform/windows/system.h"
#include "platform/windows/windows_p.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QThread>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QGlyphRun>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextLayout>
#include <QTemporaryFile>

#include <cups/cups.h>
#include <cups/pwg.h>

namespace platform {

PrinterObject Printer;

PrinterBackend::~PrinterBackend() = default;

Result PrinterBackend::drawAll(std::vector<PrintOp>&& ops) {
  for (PrintOp& op : ops)
    if (Result r = draw(std::move(op)); !r) return r;
  return {};
}

Result PrinterBackend::checkCopies(int copies) const {
  if (copies < 1 || copies > 9999) return Result::failure(QStringLiteral("印表機不接受列印份數 %1").arg(copies));
  return {};
}

Result PrinterBackend::checkOrientation(int orientation) const {
  if (orientation != 1 && orientation != 2)
    return Result::failure(QStringLiteral("印表機不接受列印方向 %1").arg(orientation));
  return {};
}

// ---- Recorder ------------------------------------------------------------------

Result RecordingPrinter::begin(const PrintJob& job) {
  if (noPrinter) return Result::failure(QStringLiteral("找不到印表機"));
  documents.push_back(Document{job, {{}}, false, false});
  open_ = &documents.back();
  return {};
}

Result RecordingPrinter::draw(PrintOp op) {
  if (!open_) return Result::failure(QStringLiteral("沒有開始列印"));
  open_->pages.back().push_back(std::move(op));
  return {};
}

Result RecordingPrinter::drawAll(std::vector<PrintOp>&& ops) {
  if (!open_) return Result::failure(QStringLiteral("沒有開始列印"));
  std::vector<PrintOp>& page = open_->pages.back();
  if (page.empty()) page = std::move(ops);
  else page.insert(page.end(), std::make_move_iterator(ops.begin()), std::make_move_iterator(ops.end()));
  return {};
}

Result RecordingPrinter::newPage() {
  if (!open_) return Result::failure(QStringLiteral("沒有開始列印"));
  if (failPage == static_cast<int>(open_->pages.size()))
    return Result::failure(QStringLiteral("第 %1 頁列印失敗").arg(failPage));
  // Pages of a document are alike: room for as many operations as the last.
  const size_t last = open_->pages.back().size();
  open_->pages.emplace_back();
  open_->pages.back().reserve(last);
  return {};
}

Result RecordingPrinter::end() {
  if (!open_) return {};
  Document* d = open_;
  open_ = nullptr;
  if (failPage == static_cast<int>(d->pages.size()))
    return Result::failure(QStringLiteral("第 %1 頁列印失敗").arg(failPage));
  if (!refuseJob.isEmpty()) return Result::failure(refuseJob);
  d->ended = true;
  d->pointer = Screen.MousePointer;
  return {};
}

void RecordingPrinter::kill() {
  if (open_) open_->killed = true;
  open_ = nullptr;
}

PageGeometry RecordingPrinter::geometry(int orientation) const {
  ++geometryQueries;
  return orientation == 2 ? PageGeometry{height, width} : PageGeometry{width, height};
}

Result RecordingPrinter::checkCopies(int copies) const {
  if (refuseSettings) return Result::failure(QStringLiteral("印表機不接受列印份數 %1").arg(copies));
  return PrinterBackend::checkCopies(copies);
}

Result RecordingPrinter::checkOrientation(int orientation) const {
  if (refuseSettings) return Result::failure(QStringLiteral("印表機不接受列印方向 %1").arg(orientation));
  return PrinterBackend::checkOrientation(orientation);
}

// ---- The system's printer (or a PDF file) --------------------------------------

namespace {

// The PDF writer maps each glyph back to the first character the font gives
// it, and some faces give a Chinese character's glyph also to its look-alike
// radical (⼤ for 大, ⾦ for 金), which comes first: searched or copied, the
// text would read as radicals. The character maps of a written PDF are set
// right in place (each a 4-digit hex code for a 4-digit one, so nothing
// moves): a radical with a compatibility form of one character becomes it.
QChar readAsCharacter(char16_t c) {
  if (c < 0x2E80 || c > 0x2FDF) return QChar(c);
  const QString n = QString(QChar(c)).normalized(QString::NormalizationForm_KC);
  return n.size() == 1 ? n[0] : QChar(c);
}

void fixCharacterMaps(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadWrite)) return;
  QByteArray pdf = f.readAll();
  bool changed = false;
  // A 4-digit hex code at i (after '<'), read as a character.
  const auto fix = [&](qsizetype i) {
    if (i + 5 > pdf.size() || pdf[i + 4] != '>') return;
    bool ok = false;
    const uint c = QByteArray::fromRawData(pdf.constData() + i, 4).toUInt(&ok, 16);
    if (!ok) return;
    const char16_t r = readAsCharacter(static_cast<char16_t>(c)).unicode();
    if (r == c) return;
    const QByteArray hex = QByteArray::number(r, 16).toUpper().rightJustified(4, '0');
    std::copy(hex.begin(), hex.end(), pdf.begin() + i);
    changed = true;
  };
  for (qsizetype at = pdf.indexOf("begincmap"); at >= 0; at = pdf.indexOf("begincmap", at)) {
    const qsizetype end = pdf.indexOf("endcmap", at);
    if (end < 0) break;
    // Line by line: "<src> <dst>" (a bfchar), "<lo> <hi> [<dst> ...]" and
    // "<lo> <lo> <dst>" (bfranges); only what a code maps to is changed.
    for (qsizetype line = at; line < end;) {
      qsizetype next = pdf.indexOf('\n', line);
      if (next < 0 || next > end) next = end;
      std::vector<qsizetype> codes;
      qsizetype bracket = -1;
      for (qsizetype i = line; i < next; ++i) {
        if (pdf[i] == '[' && bracket < 0) bracket = static_cast<qsizetype>(codes.size());
        if (pdf[i] == '<') codes.push_back(i + 1);
      }
      if (bracket >= 0) {
        for (size_t k = static_cast<size_t>(bracket); k < codes.size(); ++k) fix(codes[k]);
      } else if (codes.size() == 2) {
        fix(codes[1]);
      } else if (codes.size() == 3 && pdf.mid(codes[0], 4) == pdf.mid(codes[1], 4)) {
        fix(codes[2]);
      }
      line = next + 1;
    }
    at = end;
  }
  if (!changed) return;
  f.seek(0);
  f.write(pdf);
}

// A destination of the print system, owned.
struct Destination {
  cups_dest_t* dest = nullptr;
  Destination() = default;
  explicit Destination(cups_dest_t* d) : dest(d) {}
  Destination(Destination&& o) noexcept : dest(std::exchange(o.dest, nullptr)) {}
  Destination& operator=(Destination&& o) noexcept {
    std::swap(dest, o.dest);
    return *this;
  }
  ~Destination() {
    if (dest) cupsFreeDests(1, dest);
  }
  explicit operator bool() const { return dest; }
  // "name" or "name/instance", as a queue list shows it.
  QString name() const {
    QString n = QString::fromLocal8Bit(dest->name);
    if (dest->instance) n += u'/' + QString::fromLocal8Bit(dest->instance);
    return n;
  }
};

// The default printer, else the first installed one; none when none is.
// (The default is the user's choice, else the print system's.)
Destination chosenDestination() {
  if (cups_dest_t* d = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr)) return Destination(d);
  cups_dest_t* all = nullptr;
  const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &all);
  Destination first;
  if (n > 0) {
    cups_dest_t* copy = nullptr;
    if (cupsCopyDest(&all[0], 0, &copy) > 0) first = Destination(copy);
  }
  cupsFreeDests(n, all);
  return first;
}

QString cupsError() { return QString::fromLocal8Bit(cupsLastErrorString()); }

// The paper of a PDF file made when no printer is installed: A4 with
// margins of 10 points, as a PDF printer has them.
QPageLayout fileLayout(int orientation) {
  return QPageLayout(QPageSize(QPageSize::A4), orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

// Two paper sizes closer than this (hundredths of a millimetre: 5 points)
// are one, as the print system matches them.
constexpr int kSameSize = 176;

// A paper the printer knows, by any of the names a user or a PPD gives it
// (a PWG name, a legacy or a PPD name), with its margins for that printer;
// an answer of another size than the name gives is none. The library keeps
// the size of a name outside its table (a paper of its own size) in one
// buffer that every such lookup overwrites, its own ones too, so the name's
// size is copied before the printer is asked. (A printer's paper list not
// yet built is built during the lookup, and its last paper of its own size
// took the place of the one asked for: the list is built when the printer's
// description is read.)
std::optional<cups_size_t> mediaByName(const Destination& d, cups_dinfo_t* info, const char* name) {
  if (!name || !*name || qstrcmp(name, "auto") == 0) return std::nullopt;
  const pwg_media_t* pwg = pwgMediaForPWG(name);
  if (!pwg) pwg = pwgMediaForLegacy(name);
  if (!pwg) pwg = pwgMediaForPPD(name);
  // Copied before the printer is asked (pwg is not read after).
  const bool sized = pwg;
  const QByteArray pwgName = pwg && pwg->pwg ? QByteArray(pwg->pwg) : QByteArray();
  const int width = pwg ? pwg->width : 0, length = pwg ? pwg->length : 0;
  const auto named = [&](const cups_size_t& size) {
    return !sized || (std::abs(size.width - width) <= kSameSize && std::abs(size.length - length) <= kSameSize);
  };
  cups_size_t size;
  if (!pwgName.isEmpty() && cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, d.dest, info, pwgName.constData(), 0, &size) &&
      named(size))
    return size;
  if (cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, d.dest, info, name, 0, &size) && named(size)) return size;
  if (sized && cupsGetDestMediaBySize(CUPS_HTTP_DEFAULT, d.dest, info, width, length, 0, &size) && named(size))
    return size;
  return std::nullopt;
}

// The paper described by a media-col value (its size and margins).
std::optional<cups_size_t> mediaFromCollection(ipp_t* col) {
  if (!col) return std::nullopt;
  const auto number = [](ipp_t* c, const char* name) {
    ipp_attribute_t* a = ippFindAttribute(c, name, IPP_TAG_INTEGER);
    return a ? ippGetInteger(a, 0) : 0;
  };
  ipp_attribute_t* sizeAttr = ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION);
  ipp_t* dims = sizeAttr ? ippGetCollection(sizeAttr, 0) : nullptr;
  if (!dims) return std::nullopt;
  cups_size_t size{};
  size.width = number(dims, "x-dimension");
  size.length = number(dims, "y-dimension");
  if (size.width <= 0 || size.length <= 0) return std::nullopt;
  size.left = number(col, "media-left-margin");
  size.right = number(col, "media-right-margin");
  size.top = number(col, "media-top-margin");
  size.bottom = number(col, "media-bottom-margin");
  if (pwg_media_t* pwg = pwgMediaForSize(size.width, size.length); pwg && pwg->pwg)
    qstrncpy(size.media, pwg->pwg, sizeof size.media);
  return size;
}

// The printer's current default paper and its margins (the part it cannot
// print on), as the print system gives them: the user's own choice for the
// queue (a media or PPD page size option of the user's printer options),
// else the queue's default paper, looked up by name for its size and
// margins (else the queue's default paper as a size with margins); none
// when the print system does not say.
// (info: the printer's description, as cupsCopyDestInfo gives it).
std::optional<cups_size_t> defaultMedia(const Destination& d, cups_dinfo_t* info) {
  if (!info) return std::nullopt;
  const cups_dest_t* dest = d.dest;
  std::optional<cups_size_t> size = mediaByName(d, info, cupsGetOption("media", dest->num_options, dest->options));
  if (!size) size = mediaByName(d, info, cupsGetOption("PageSize", dest->num_options, dest->options));
  if (!size)
    if (ipp_attribute_t* a = cupsFindDestDefault(CUPS_HTTP_DEFAULT, d.dest, info, "media"))
      size = mediaByName(d, info, ippGetString(a, 0, nullptr));
  if (!size)
    if (ipp_attribute_t* a = cupsFindDestDefault(CUPS_HTTP_DEFAULT, d.dest, info, "media-col");
        a && ippGetValueTag(a) == IPP_TAG_BEGIN_COLLECTION)
      size = mediaFromCollection(ippGetCollection(a, 0));
  if (size && (size->width <= 0 || size->length <= 0 || size->left + size->right >= size->width ||
               size->top + size->bottom >= size->length))
    return std::nullopt;
  return size;
}

// The name of a paper as a job asks for it (its size's PWG name, whatever
// the printer calls its variant).
QByteArray mediaKeyword(const cups_size_t& size) {
  if (pwg_media_t* pwg = pwgMediaForSize(size.width, size.length); pwg && pwg->pwg) return QByteArray(pwg->pwg);
  return {};
}

// That paper in an orientation; A4 as a PDF file has it when the printer
// does not say.
QPageLayout printerLayout(const std::optional<cups_size_t>& media, int orientation) {
  const QPageLayout::Orientation o = orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
  if (!media) return fileLayout(orientation);
  const cups_size_t& size = *media;
  // Sizes in hundredths of a millimetre. The sheet as the printer feeds it:
  // a standard size fed turned (A5 long edge first, a half-letter form) stays
  // turned, so that its margins stay on the sides the print system gives
  // them for (a size matched to the standard one upright would lay every
  // page across the sheet and into its margins).
  const QPageSize paper(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter, QString(),
                        QPageSize::FuzzyMatch);
  const QMarginsF portrait(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
  // The print system lays a landscape page on the sheet turned a quarter to
  // the left: the page's top along the sheet's left edge, its left along
  // the sheet's bottom, its right along the top and its bottom along the
  // right edge.
  const QMarginsF margins = o == QPageLayout::Landscape
                                ? QMarginsF(portrait.bottom(), portrait.left(), portrait.top(), portrait.right())
                                : portrait;
  return QPageLayout(paper, o, margins, QPageLayout::Millimeter);
}

// Whether the print system takes jobs for the printer now.
Result acceptingJobs(const Destination& d) {
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", d.dest->num_options, d.dest->options);
  if (accepting && qstrcmp(accepting, "false") == 0)
    return Result::failure(QStringLiteral("印表機 %1 目前不接受列印工作").arg(d.name()));
  return {};
}

// A job aborted or cancelled at once never reaches the paper.
Result judgedState(int id, int state) {
  if (state == IPP_JSTATE_ABORTED || state == IPP_JSTATE_CANCELED)
    return Result::failure(QStringLiteral("列印系統中止了這份文件（工作 %1）").arg(id));
  return {};
}

// The job's state as the print system tells it right after it was sent.
Result jobState(int id) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d", id);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  ipp_attribute_t* a = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
  const int state = a ? ippGetInteger(a, 0) : 0;
  ippDelete(response);
  return judgedState(id, state);
}

// The printer's own address at the print system, when its destination
// tells it (every installed queue does).
QByteArray printerUri(const Destination& d) {
  const char* uri = cupsGetOption("printer-uri-supported", d.dest->num_options, d.dest->options);
  if (!uri || !*uri) return {};
  QByteArray u(uri);
  if (const int comma = u.indexOf(','); comma >= 0) u.truncate(comma);
  char scheme[32], user[256], host[256], resource[1024];
  int port = 0;
  if (httpSeparateURI(HTTP_URI_CODING_ALL, u.constData(), scheme, sizeof scheme, user, sizeof user, host,
                      sizeof host, &port, resource, sizeof resource) < HTTP_URI_STATUS_OK)
    return {};
  return u;
}

// A printer's description (every paper it knows with its margins, its
// defaults) as the print system gives it, kept with what tells whether it
// still holds: when the printer's setup last changed and its default paper.
// The whole description is a long answer the library reads in small
// pieces (a printer driven by a PPD knows many papers), far longer than a
// print's other questions; whether it changed is a short one.
struct PrinterDescription {
  QByteArray printer;  // the queue
  struct Stamp {
    bool known = false;
    int changed = 0;          // printer-config-change-time
    QByteArray media;         // media-default
    std::optional<cups_size_t> mediaCol;  // media-col-default
    bool operator==(const Stamp& o) const {
      const auto same = [](const std::optional<cups_size_t>& a, const std::optional<cups_size_t>& b) {
        if (!a || !b) return !a && !b;
        return a->width == b->width && a->length == b->length && a->left == b->left && a->right == b->right &&
               a->top == b->top && a->bottom == b->bottom;
      };
      return known && o.known && changed == o.changed && media == o.media && same(mediaCol, o.mediaCol);
    }
  } stamp;
  cups_dinfo_t* info = nullptr;

  PrinterDescription() = default;
  PrinterDescription(const PrinterDescription&) = delete;
  PrinterDescription& operator=(const PrinterDescription&) = delete;
  ~PrinterDescription() {
    if (info) cupsFreeDestInfo(info);
  }

  // The printer's stamp now (not known when the print system does not
  // answer or the printer has no address).
  static Stamp ask(const Destination& d) {
    Stamp s;
    const QByteArray uri = printerUri(d);
    if (uri.isEmpty()) return s;
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char* const wanted[] = {"printer-config-change-time", "media-default", "media-col-default"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (response && cupsLastError() <= IPP_STATUS_OK_CONFLICTING) {
      ipp_attribute_t* changed = ippFindAttribute(response, "printer-config-change-time", IPP_TAG_INTEGER);
      // Without the time of the last change nothing tells that it holds.
      if (changed) {
        s.known = true;
        s.changed = ippGetInteger(changed, 0);
        if (ipp_attribute_t* a = ippFindAttribute(response, "media-default", IPP_TAG_ZERO))
          if (const char* m = ippGetString(a, 0, nullptr)) s.media = m;
        if (ipp_attribute_t* a = ippFindAttribute(response, "media-col-default", IPP_TAG_BEGIN_COLLECTION))
          s.mediaCol = mediaFromCollection(ippGetCollection(a, 0));
      }
    }
    ippDelete(response);
    return s;
  }
};

// The print system is asked and handed documents on one thread of its own
// that lives as long as the program: the library keeps its connection to
// the print system (and what it read of its settings) for each thread, so
// that a new thread for every request would connect and read them anew,
// which takes longer than the request itself. Tasks run one after another.
class PrintSystemThread {
 public:
  PrintSystemThread() : thread_([this] { loop(); }) {}
  ~PrintSystemThread() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  template <class F>
  auto run(F f) -> std::future<decltype(f())> {
    auto task = std::make_shared<std::packaged_task<decltype(f())()>>(std::move(f));
    std::future<decltype(f())> result = task->get_future();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      tasks_.push_back([task] { (*task)(); });
    }
    wake_.notify_one();
    return result;
  }

 private:
  void loop() {
    for (;;) {
      std::function<void()> task;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
        if (tasks_.empty()) return;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  bool stop_ = false;
  std::thread thread_;  // last: starts when the rest is ready
};

PrintSystemThread& printSystemThread() {
  static PrintSystemThread t;
  return t;
}

class SystemPrinter : public PrinterBackend {
 public:
  explicit SystemPrinter(bool pdfOnly) : pdfOnly_(pdfOnly) {}

  Result begin(const PrintJob& job) override {
    // What the layout of this document was asked on, when just now; the
    // next document asks again.
    Query asked = takeQuery();
    Destination printer = std::move(asked.printer);
    pdfPath_.clear();
    spool_.reset();
    destination_ = Destination();
    asking_ = {};
    title_ = job.title.isEmpty() ? QStringLiteral("列印") : job.title;
    copies_ = job.copies;
    QString file;
    QPageLayout layout;
    std::optional<cups_size_t> media;  // the print system's paper (none: a PDF file)
    if (!printer && !asked.asking.valid()) {
      const QString folder = QStringLiteral("列印輸出");
      if (Result r = makeFolder(folder); !r) return Result::failure(QStringLiteral("無法建立列印輸出資料夾：") + r.error);
      const QDateTime t = now();
      QString name = QStringLiteral("列印_%1.pdf").arg(t.toString(QStringLiteral("yyyyMMdd_HHmmss")));
      for (int n = 2; fileExists(folder + QLatin1Char('\\') + name); ++n)
        name = QStringLiteral("列印_%1_%2.pdf").arg(t.toString(QStringLiteral("yyyyMMdd_HHmmss"))).arg(n);
      pdfPath_ = path(folder + QLatin1Char('\\') + name);
      file = pdfPath_;
      layout = fileLayout(job.orientation);
    } else {
      // Refused before anything is drawn: a queue that takes no jobs (the
      // printer being asked meanwhile is checked when the document ends).
      if (printer)
        if (Result r = acceptingJobs(printer); !r) return r;
      // The document is made as a PDF on the printer's own paper and
      // margins, and handed to the print system at the end, so that its
      // answer can be told.
      spool_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("shop-print-XXXXXX.pdf")));
      if (!spool_->open()) {
        spool_.reset();
        return Result::failure(QStringLiteral("無法建立列印暫存檔，請檢查暫存資料夾"));
      }
      spool_->close();
      file = spool_->fileName();
      layout = printerLayout(asked.media, job.orientation);
      media = asked.media;
      destination_ = std::move(printer);
      expected_ = asked.expected;
      expectedMedia_ = asked.media;
      asking_ = std::move(asked.asking);
    }
    // A PDF writer: it asks the print system nothing.
    writer_ = std::make_unique<QPdfWriter>(file);
    writer_->setResolution(1200);
    writer_->setPageLayout(layout);
    writer_->setTitle(title_);
    writer_->setCreator(title_);
    if (!painter_.begin(writer_.get())) {
      writer_.reset();
      spool_.reset();
      return Result::failure(QStringLiteral("無法開始列印，請檢查印表機"));
    }
    openLayout_ = layout;
    openMedia_ = media;
    font_.reset();
    pen_.reset();
    setupPainter();
    return {};
  }

  Result draw(PrintOp op) override {
    if (!painter_.isActive()) return Result::failure(QStringLiteral("沒有開始列印"));
    const QColor c = qcolor(op.color);
    // A page is mostly one colour and one line width: the pen is made anew
    // only when they change.
    if (!pen_ || pen_->first != op.color || pen_->second != op.width) {
      flushText();
      QPen pen(c, op.width * 1440.0 / writer_->resolution());
      pen.setJoinStyle(Qt::MiterJoin);
      painter_.setPen(pen);
      pen_.emplace(op.color, op.width);
    }
    switch (op.kind) {
      case PrintOp::Kind::Text: {
        // A long list is one font row after row: it is looked up once.
        if (!font_ || font_->first != op.font) {
          flushText();
          font_.emplace(op.font, printerDrawingFont(op.font));
          painter_.setFont(font_->second);
          baseline_ = baselineOffset(emPixels(font_->second));
        }
        drawText(QPointF(op.x1, op.y1 + baseline_), op.text);
        break;
      }
      case PrintOp::Kind::Line:
        flushText();
        painter_.drawLine(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
        break;
      case PrintOp::Kind::Box:
        flushText();
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized());
        break;
      case PrintOp::Kind::FilledBox:
        flushText();
        painter_.fillRect(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized(), c);
        break;
    }
    return {};
  }

  Result newPage() override {
    flushText();
    if (!writer_ || !writer_->newPage()) return Result::failure(QStringLiteral("無法換頁，列印失敗"));
    setupPainter();
    return {};
  }

  Result end() override {
    if (!painter_.isActive()) return {};
    flushText();
    const bool ok = painter_.end();
    writer_.reset();
    openLayout_.reset();
    if (!ok) {
      spool_.reset();
      return Result::failure(QStringLiteral("列印失敗，資料沒有送到印表機"));
    }
    fixCharacterMaps(spool_ ? spool_->fileName() : pdfPath_);
    if (spool_) {
      if (Result r = confirmPrinter(); !r) {
        spool_.reset();
        return r;
      }
      const Result r = sendAside();
      spool_.reset();
      // A stopped (paused) printer takes the job and holds it: it prints
      // when the printer is started again, so it is no failure, but the
      // paper will not come now.
      const char* state = cupsGetOption("printer-state", destination_.dest->num_options, destination_.dest->options);
      if (r && state && qstrcmp(state, "5") == 0)
        notice(QStringLiteral("印表機 %1 目前暫停中，文件已在列印佇列中等候，印表機恢復後才會印出")
                   .arg(destination_.name()));
      return r;
    }
    if (!pdfPath_.isEmpty()) notice(QStringLiteral("找不到印表機，列印內容已存成檔案：\r\n") + pdfPath_);
    return {};
  }

  void kill() override {
    runGlyphs_.clear();
    runPositions_.clear();
    runTable_ = nullptr;
    if (painter_.isActive()) painter_.end();
    writer_.reset();
    openLayout_.reset();
    spool_.reset();  // nothing was handed to the print system
    if (asking_.valid()) asking_.wait();
    asking_ = {};
    if (!pdfPath_.isEmpty()) QFile::remove(pdfPath_);
  }

  // Text is drawn from its top-left.
  bool usesTextWidth() const override { return false; }

  PageGeometry geometry(int orientation) const override {
    QPageLayout layout;
    std::optional<cups_size_t> media;
    if (openLayout_ && (openLayout_->orientation() == QPageLayout::Landscape) == (orientation == 2)) {
      layout = *openLayout_;
      media = openMedia_;
    } else {
      const Query& q = query();
      const bool 印表機 = q.printer || q.asking.valid();
      layout = 印表機 ? printerLayout(q.media, orientation) : fileLayout(orientation);
      if (印表機) media = q.media;
    }
    // Qt counts a page's printable part on its size rounded to whole
    // points, while the sheet keeps the print system's size: a paper of no
    // whole size in points (A5 fed long edge first, 419.53 pt high) would
    // have its page longer than the sheet prints, and a page filling it
    // would run past the printable edge. No more than the print system's
    // printable part, then.
    const QRectF r = layout.paintRect(QPageLayout::Point);
    double 寬 = r.width(), 高 = r.height();
    if (media) {
      constexpr double 每百分毫米點 = 72 / 2540.0;
      double 紙寬 = (media->width - media->left - media->right) * 每百分毫米點;
      double 紙高 = (media->length - media->top - media->bottom) * 每百分毫米點;
      if (orientation == 2) std::swap(紙寬, 紙高);
      寬 = std::min(寬, 紙寬);
      高 = std::min(高, 紙高);
    }
    return PageGeometry{static_cast<int>(寬 * 20), static_cast<int>(高 * 20)};
  }

 private:
  // Hands the document over on a thread of its own while the windows go on
  // painting (the keyboard and mouse wait, and the wait pointer of the print
  // says so): the program waits only until the print system has taken the
  // job.
  Result sendAside() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return send();
    std::future<Result> sending = printSystemThread().run([this] { return send(); });
    while (sending.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
    return sending.get();
  }

  // Hands the finished PDF to the print system under its title: in one
  // request at the printer's own address, whose answer tells the job's
  // state (else by name, and the state asked after).
  Result send() {
    const cups_dest_t* d = destination_.dest;
    cups_option_t* options = nullptr;
    int count = 0;
    // An instance's own options come with its destination.
    if (d->instance)
      for (int i = 0; i < d->num_options; ++i)
        count = cupsAddOption(d->options[i].name, d->options[i].value, count, &options);
    if (copies_ > 1) count = cupsAddOption("copies", QByteArray::number(copies_).constData(), count, &options);
    // The paper the pages were laid out on (the user's choice for the queue
    // is not the queue's own default: a job says it).
    if (expectedMedia_)
      if (const QByteArray media = mediaKeyword(*expectedMedia_); !media.isEmpty())
        count = cupsAddOption("media", media.constData(), count, &options);
    const QByteArray file = QFile::encodeName(spool_->fileName());
    const QByteArray title = title_.toUtf8();
    Result r;
    if (const QByteArray uri = printerUri(destination_); !uri.isEmpty()) {
      ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
      ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
      ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
      ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
      ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, "application/pdf");
      cupsEncodeOptions2(request, count, options, IPP_TAG_OPERATION);
      cupsEncodeOptions2(request, count, options, IPP_TAG_JOB);
      char scheme[32], user[256], host[256], resource[1024];
      int port = 0;
      httpSeparateURI(HTTP_URI_CODING_ALL, uri.constData(), scheme, sizeof scheme, user, sizeof user, host,
                      sizeof host, &port, resource, sizeof resource);
      ipp_t* response = cupsDoFileRequest(CUPS_HTTP_DEFAULT, request, resource, file.constData());
      ipp_attribute_t* id = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER);
      if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING || !id) {
        r = Result::failure(QStringLiteral("印表機 %1 沒有接受這份文件：%2").arg(destination_.name(), cupsError()));
      } else {
        ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
        r = state ? judgedState(ippGetInteger(id, 0), ippGetInteger(state, 0)) : jobState(ippGetInteger(id, 0));
      }
      ippDelete(response);
    } else {
      const int id = cupsPrintFile2(CUPS_HTTP_DEFAULT, d->name, file.constData(), title.constData(), count, options);
      r = id == 0 ? Result::failure(QStringLiteral("印表機 %1 沒有接受這份文件：%2").arg(destination_.name(), cupsError()))
                  : jobState(id);
    }
    cupsFreeOptions(count, options);
    return r;
  }

  // One asking of the print system: the printer a document goes to (none:
  // a PDF file) with its state, and its default paper. Asked for a layout
  // and kept for the document that follows at once; older than that it is
  // asked again (the printer may have been changed meanwhile).
  // Within kQueryKeptMs of asking for a printer's paper, the next document
  // is laid out on that printer's paper while the print system is asked
  // which printer it goes to (a request's answer takes as long as building
  // a short list); the answer is checked before the document is sent.
  struct Query {
    Destination printer;
    std::optional<cups_size_t> media;
    QElapsedTimer age;
    QString expected;                // the printer taken to be the one
    std::future<Destination> asking;  // while it is being asked
  };
  static constexpr qint64 kQueryKeptMs = 2000;

  const Query& query() const {
    if (!query_ || !query_->age.isValid() || query_->age.elapsed() > kQueryKeptMs) {
      query_.emplace();
      if (!pdfOnly_ && paper_ && paper_->age.elapsed() <= kQueryKeptMs) {
        query_->expected = paper_->printer;
        query_->media = paper_->media;
        query_->asking = printSystemThread().run(chosenDestination);
      } else if (!pdfOnly_) {
        query_->printer = chosenDestination();
        if (query_->printer) query_->media = paper(query_->printer);
      }
      query_->age.start();
    }
    return *query_;
  }

  // The printer asked while the document was made: the one it was laid out
  // for, or one on the same paper; that it takes jobs.
  Result confirmPrinter() {
    if (!asking_.valid()) return {};
    Destination d = asking_.get();
    const auto same = [](const std::optional<cups_size_t>& a, const std::optional<cups_size_t>& b) {
      if (!a || !b) return !a && !b;
      return a->width == b->width && a->length == b->length && a->left == b->left && a->right == b->right &&
             a->top == b->top && a->bottom == b->bottom;
    };
    // The next document asks again and is laid out for what it finds.
    if (!d) {
      paper_.reset();
      return Result::failure(QStringLiteral("找不到印表機，請再列印一次"));
    }
    if (d.name() != expected_ && !same(paper(d), expectedMedia_))
      return Result::failure(QStringLiteral("印表機已變更，請再列印一次"));
    if (Result r = acceptingJobs(d); !r) return r;
    destination_ = std::move(d);
    return {};
  }

  // A printer's paper, as asked last for that printer (name and instance)
  // within kQueryKeptMs: the printer itself (its state, whether it takes
  // jobs, which printer is the default) is asked for every document, but
  // its paper is a setting of its own that does not change from one
  // document to the next, and asking for it is a request of its own.
  struct Paper {
    QString printer;
    std::optional<cups_size_t> media;
    QElapsedTimer age;
  };
  std::optional<cups_size_t> paper(const Destination& d) const {
    const QString name = d.name();
    if (!paper_ || paper_->printer != name || paper_->age.elapsed() > kQueryKeptMs) {
      paper_.emplace(Paper{name, defaultMedia(d, description(d)), {}});
      paper_->age.start();
    }
    return paper_->media;
  }

  // The printer's description: the one kept while its stamp is the same
  // (else asked anew).
  cups_dinfo_t* description(const Destination& d) const {
    PrinterDescription::Stamp now = PrinterDescription::ask(d);
    if (!description_ || !description_->info || description_->printer != d.dest->name ||
        !(description_->stamp == now)) {
      description_ = std::make_unique<PrinterDescription>();
      description_->printer = d.dest->name;
      description_->stamp = std::move(now);
      description_->info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, d.dest);
      // The printer's paper list is built now, before the first paper is
      // looked up in it (see mediaByName).
      if (description_->info)
        cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, d.dest, description_->info, CUPS_MEDIA_FLAGS_DEFAULT);
    }
    return description_->info;
  }

  Query takeQuery() {
    query();
    Query q = std::move(*query_);
    query_.reset();
    return q;
  }

  // Text as the painter draws it, its glyphs looked up once per character of
  // the font: a line of one face, left to right, one glyph a character with
  // the face's own advances, is handed over as those glyphs (no layout of
  // its own); anything else (a character the face lacks, surrogates,
  // marks, a decorated font) is drawn by the painter's text layout.
  // Texts of one face that follow each other go out as one run of glyphs,
  // each at the place its own text puts it, and a glyph that leaves no mark
  // (a space) is not written: a list row is half padding, and every glyph
  // costs the PDF a text operation.
  void drawText(const QPointF& at, const QString& text) {
    GlyphTable& t = glyphTable();
    if (!t.raw.isValid()) {
      flushText();
      painter_.drawText(at, text);
      return;
    }
    if (runTable_ != &t) flushText();
    const qsizetype n = text.size();
    const qsizetype before = runGlyphs_.size();
    qreal x = 0;
    for (qsizetype i = 0; i < n; ++i) {
      const char16_t c = text[i].unicode();
      GlyphTable::Entry& e = t.entry(c);
      if (e.state == 0) t.look(c, e);
      if (e.state == 2) {
        runGlyphs_.resize(before);
        runPositions_.resize(before);
        flushText();
        painter_.drawText(at, text);
        return;
      }
      if (e.state == 1) {
        runGlyphs_.push_back(e.glyph);
        // As the painter places a run's glyph: its origin plus the offset.
        runPositions_.push_back(QPointF(at.x() + x, at.y()));
      }
      x += e.advance;
    }
    if (!runGlyphs_.empty()) runTable_ = &t;
  }

  // Draws the glyphs gathered so far (placed on the page: the run's own
  // origin is the page's).
  void flushText() {
    if (runGlyphs_.empty()) return;
    QGlyphRun run;
    run.setRawFont(runTable_->raw);
    run.setRawData(runGlyphs_.constData(), runPositions_.constData(), static_cast<int>(runGlyphs_.size()));
    painter_.drawGlyphRun(QPointF(0, 0), run);
    runGlyphs_.clear();
    runPositions_.clear();
    runTable_ = nullptr;
  }

  // A face's glyph and advance by character, as the text layout finds them.
  struct GlyphTable {
    struct Entry {
      quint32 glyph = 0;
      float advance = 0;  // a layout's advances are 64ths: exact
      // 0 not looked up, 1 a glyph of its own, 2 left to the layout, 3 a
      // glyph of its own that leaves no mark (a space: only its advance)
      quint8 state = 0;
    };
    QRawFont raw;
    QFont font;
    // By character in blocks of 256, made when first used.
    std::vector<std::unique_ptr<std::array<Entry, 256>>> blocks = std::vector<std::unique_ptr<std::array<Entry, 256>>>(256);
    Entry& entry(char16_t c) {
      auto& b = blocks[c >> 8];
      if (!b) b = std::make_unique<std::array<Entry, 256>>();
      return (*b)[c & 0xFF];
    }
    void look(char16_t c, Entry& e) {
      e.state = 2;
      // Only characters no face joins with their neighbours: Chinese
      // characters, their punctuation, full-width forms, digits, spaces and
      // Latin punctuation (letters may form ligatures, marks attach).
      const bool plain = c == u' ' || (c >= 0x21 && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
                         (c >= 0x7B && c <= 0x7E) || (c >= 0x3000 && c <= 0x303F) || (c >= 0x3400 && c <= 0x4DBF) ||
                         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF01 && c <= 0xFF5E);
      if (!plain) return;
      const QString one(QChar{c});
      const QList<quint32> g = raw.glyphIndexesForString(one);
      if (g.size() != 1 || g[0] == 0) return;
      const QList<QPointF> a = raw.advancesForGlyphIndexes(g, QRawFont::UseDesignMetrics);
      if (a.size() != 1) return;
      // The layout's own glyph and advance for the character decide: the
      // table is used only where they are the face's.
      QTextLayout layout(one, font);
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      const QList<QGlyphRun> runs = layout.glyphRuns();
      if (runs.size() != 1 || runs[0].glyphIndexes() != g || runs[0].rawFont() != raw) return;
      QFontMetricsF fm(font);
      if (!qFuzzyCompare(1 + fm.horizontalAdvance(one), 1 + a[0].x())) return;
      e.glyph = g[0];
      e.advance = static_cast<float>(a[0].x());
      if (e.advance != a[0].x()) return;
      // A space whose glyph has no outline draws nothing (only a space:
      // a face of bitmaps alone has no outlines at all).
      e.state = (c == u' ' || c == u'\u3000') && raw.pathForGlyph(e.glyph).isEmpty() ? 3 : 1;
    }
  };

  GlyphTable& glyphTable() {
    if (!glyphs_font_ || !(glyphs_font_->first == font_->first)) {
      const FontSetting& f = font_->first;
      auto it = std::find_if(tables_.begin(), tables_.end(), [&](const auto& t) { return t.first == f; });
      if (it == tables_.end()) {
        if (tables_.size() >= 8) tables_.erase(tables_.begin());
        auto t = std::make_shared<GlyphTable>();
        const QFont& q = font_->second;
        // Decorations and fonts with several faces are left to the layout.
        if (!q.underline() && !q.strikeOut() && !q.overline()) {
          t->raw = QRawFont::fromFont(q);
          t->font = q;
        }
        tables_.emplace_back(f, std::move(t));
        it = tables_.end() - 1;
      }
      glyphs_font_.emplace(f, it->second);
    }
    return *glyphs_font_->second;
  }

  // A message about a document that was printed (answered, as every box,
  // with the normal pointer).
  static void notice(const QString& text) { MsgBox(text, vbInformation, QStringLiteral("列印提示")); }

  void setupPainter() {
    painter_.resetTransform();
    const double s = writer_->resolution() / 1440.0;
    painter_.scale(s, s);
    painter_.setRenderHint(QPainter::Antialiasing, true);
  }

  bool pdfOnly_;
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  std::optional<std::pair<FontSetting, QFont>> font_;
  std::vector<std::pair<FontSetting, std::shared_ptr<GlyphTable>>> tables_;
  std::optional<std::pair<FontSetting, std::shared_ptr<GlyphTable>>> glyphs_font_;
  // The glyphs not yet drawn, placed on the page, and their face's table
  // (none while there are none).
  QVarLengthArray<quint32, 128> runGlyphs_;
  QVarLengthArray<QPointF, 128> runPositions_;
  GlyphTable* runTable_ = nullptr;
  std::optional<std::pair<Color, int>> pen_;  // the painter's pen: colour, DrawWidth
  double baseline_ = 0;
  QString pdfPath_;
  Destination destination_;
  QString title_;
  int copies_ = 1;
  std::unique_ptr<QTemporaryFile> spool_;
  std::optional<QPageLayout> openLayout_;
  std::optional<cups_size_t> openMedia_;  // the print system's paper it was made from
  mutable std::optional<Query> query_;
  mutable std::optional<Paper> paper_;
  mutable std::unique_ptr<PrinterDescription> description_;
  // The printer being asked while a document is made, and the one and its
  // paper it was laid out for.
  std::future<Destination> asking_;
  QString expected_;
  std::optional<cups_size_t> expectedMedia_;
};

std::shared_ptr<PrinterBackend>& backendSlot() {
  static std::shared_ptr<PrinterBackend> b;
  return b;
}

// Counts the back ends put in: what was asked of one printer is not the
// answer of the next.
quint64& backendNumber() {
  static quint64 n = 0;
  return n;
}

Color printable(Color c) { return isSystemColor(c) ? vbBlack : (c & 0xFFFFFF); }

}  // namespace

std::unique_ptr<PrinterBackend> makeSystemPrinter(bool pdfOnly) {
  return std::make_unique<SystemPrinter>(pdfOnly);
}

QString systemPrinterName() {
  const Destination d = chosenDestination();
  return d ? d.name() : QString();
}

void setPrinterBackend(std::shared_ptr<PrinterBackend> backend) {
  backendSlot() = std::move(backend);
  ++backendNumber();
}

const std::shared_ptr<PrinterBackend>& printerBackend() {
  std::shared_ptr<PrinterBackend>& b = backendSlot();
  if (!b) {
    b = makeSystemPrinter();
    ++backendNumber();
  }
  return b;
}

// ---- The Printer object ----------------------------------------------------------

PrinterObject::PrinterObject() = default;

void PrinterObject::fail(const Result& r) {
  if (error_.ok && !r.ok) error_ = r;
}

void PrinterObject::setCopies(const int& v) {
  if (Result r = printerBackend()->checkCopies(v); !r) fail(r);
  else copies_ = v;
}

void PrinterObject::setOrientation(const int& v) {
  if (Result r = printerBackend()->checkOrientation(v); !r) fail(r);
  else orientation_ = v;
}

PageGeometry PrinterObject::pageGeometry() const {
  const std::shared_ptr<PrinterBackend>& backend = printerBackend();
  // Outside a document the printer is asked every time: the default printer
  // or its paper may change between a preview and the print, and what a
  // page is laid out on must be the paper it is printed on (the back end
  // keeps its answer only as long as that holds).
  if (!open_) return backend->geometry(orientation_);
  if (!geometry_ || geometry_->orientation != orientation_ || geometry_->backend != backendNumber())
    geometry_ = AskedGeometry{backendNumber(), orientation_, backend->geometry(orientation_)};
  return geometry_->size;
}

int PrinterObject::scaleWidth() const { return pageGeometry().width; }
int PrinterObject::scaleHeight() const { return pageGeometry().height; }

int PrinterObject::PageLength(int designed) const {
  const int printable = scaleHeight();
  return designed > 0 ? std::min(designed, printable) : printable;
}

bool PrinterObject::ensureOpen() {
  if (open_) return true;
  if (!error_.ok) return false;
  Result r = printerBackend()->begin(PrintJob{copies_, orientation_, docName_});
  if (!r) {
    fail(r);
    return false;
  }
  open_ = true;
  // What was asked before the document began may describe another printer
  // by now; the open document's own size is asked (once) when needed.
  geometry_.reset();
  return true;
}

void PrinterObject::output(PrintOp op) {
  if (!ensureOpen()) return;
  if (Result r = printerBackend()->draw(std::move(op)); !r) fail(r);
}

void PrinterObject::Print(const QString& text, bool newLine) {
  auto put = [&](const QString& line, int x, int y, int w, int h) {
    if (line.isEmpty()) {
      ensureOpen();
      return;
    }
    output(PrintOp{PrintOp::Kind::Text, x, y, x + w, y + h, line, font_, printable(foreColor_)});
  };
  // A text's width is measured only when something uses it: the position
  // after it, or a back end that keeps it.
  const bool width = !newLine || printerBackend()->usesTextWidth();
  printLines(
      text, newLine, currentX_, currentY_, [&](const QString& l) { return width ? printerTextWidth(font_, l) : 0; },
      [&](const QString& l) { return printerTextHeight(font_, l); }, put);
}

void PrinterObject::Draw(std::vector<PrintOp> ops) {
  if (ops.empty() || !ensureOpen()) return;
  const bool width = printerBackend()->usesTextWidth();
  // The operations are completed where they stand, as Print and the figures
  // would make them, and handed over together. A text of several lines (or
  // none) goes through Print itself; those before it are handed over first.
  size_t done = 0, kept = 0;
  const auto handOver = [&] {
    if (kept > done) {
      std::vector<PrintOp> part;
      if (done == 0 && kept == ops.size()) part = std::move(ops);
      else part.assign(std::make_move_iterator(ops.begin() + done), std::make_move_iterator(ops.begin() + kept));
      if (Result r = printerBackend()->drawAll(std::move(part)); !r) fail(r);
    }
    done = kept;
  };
  for (size_t i = 0; i < ops.size(); ++i) {
    PrintOp& op = ops[i];
    if (op.kind == PrintOp::Kind::Text) {
      setFont(op.font);
      foreColor_ = op.color;
      if (op.text.isEmpty() || hasLineBreak(op.text)) {
        handOver();
        done = kept = i + 1;
        if (!error_.ok) return;
        currentX_ = op.x1;
        currentY_ = op.y1;
        Print(op.text);
        if (!error_.ok) return;
        continue;
      }
      const int w = width ? printerTextWidth(font_, op.text) : 0;
      const int h = printerTextHeight(font_, op.text);
      op.x2 = op.x1 + w;
      op.y2 = op.y1 + h;
      op.color = printable(foreColor_);
      op.width = 1;
      currentX_ = 0;
      currentY_ = op.y1 + h;
    } else {
      op.color = printable(op.color);
      op.width = drawWidth_;
      currentX_ = op.x2;
      currentY_ = op.y2;
    }
    kept = i + 1;
  }
  handOver();
}

void PrinterObject::figure(PrintOp::Kind kind, int x1, int y1, int x2, int y2, Color color) {
  PrintOp op;
  op.kind = kind;
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  op.color = printable(color);
  op.width = drawWidth_;
  output(std::move(op));
  currentX_ = x2;
  currentY_ = y2;
}

void PrinterObject::Line(int x1, int y1, int x2, int y2) { Line(x1, y1, x2, y2, foreColor_); }
void PrinterObject::Line(int x1, int y1, int x2, int y2, Color c) { figure(PrintOp::Kind::Line, x1, y1, x2, y2, c); }
void PrinterObject::Box(int x1, int y1, int x2, int y2) { Box(x1, y1, x2, y2, foreColor_); }
void PrinterObject::Box(int x1, int y1, int x2, int y2, Color c) { figure(PrintOp::Kind::Box, x1, y1, x2, y2, c); }
void PrinterObject::FilledBox(int x1, int y1, int x2, int y2) { FilledBox(x1, y1, x2, y2, foreColor_); }
void PrinterObject::FilledBox(int x1, int y1, int x2, int y2, Color c) {
  figure(PrintOp::Kind::FilledBox, x1, y1, x2, y2, c);
}

int PrinterObject::TextWidth(const QString& text) const { return printerTextWidth(font_, text); }
int PrinterObject::TextHeight(const QString& text) const { return printerTextHeight(font_, text); }

Result PrinterObject::NewPage() {
  if (ensureOpen()) {
    if (Result r = printerBackend()->newPage(); !r) fail(r);
  }
  currentX_ = currentY_ = 0;
  return error_;
}

Result PrinterObject::finish() {
  Result r = error_;
  open_ = false;
  error_ = Result();
  docName_.clear();
  geometry_.reset();
  currentX_ = currentY_ = 0;
  return r;
}

Result PrinterObject::EndDoc() {
  if (open_) {
    if (error_.ok) fail(printerBackend()->end());
    else printerBackend()->kill();
  }
  return finish();
}

Result PrinterObject::KillDoc() {
  if (open_) printerBackend()->kill();
  return finish();
}

void PrinterObject::reset() {
  if (open_) printerBackend()->kill();
  finish();
  copies_ = 1;
  orientation_ = 1;
  font_ = FontSetting();
  foreColor_ = 0;
  drawWidth_ = 1;
}

}  // namespace platform
