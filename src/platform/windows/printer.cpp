#include "platform/windows/printer.h"

#include "platform/core/dates.h"
#include "platform/core/services.h"
#include "platform/windows/system.h"
#include "platform/windows/windows_p.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cups/cups.h>

namespace platform {

PrinterObject Printer;

PrinterBackend::~PrinterBackend() = default;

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

Result RecordingPrinter::draw(const PrintOp& op) {
  if (!open_) return Result::failure(QStringLiteral("沒有開始列印"));
  open_->pages.back().push_back(op);
  return {};
}

Result RecordingPrinter::newPage() {
  if (!open_) return Result::failure(QStringLiteral("沒有開始列印"));
  if (failPage == static_cast<int>(open_->pages.size()))
    return Result::failure(QStringLiteral("第 %1 頁列印失敗").arg(failPage));
  open_->pages.emplace_back();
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

// The default printer, else the first installed one; null when none is.
QPrinterInfo chosenPrinter() {
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (!info.isNull()) return info;
  const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
  return all.isEmpty() ? QPrinterInfo() : all.front();
}

// A CUPS destination's name and instance ("name/instance").
std::pair<QByteArray, QByteArray> destinationName(const QString& printerName) {
  const QByteArray n = printerName.toLocal8Bit();
  const int slash = n.indexOf('/');
  if (slash < 0) return {n, QByteArray()};
  return {n.left(slash), n.mid(slash + 1)};
}

QString cupsError() { return QString::fromLocal8Bit(cupsLastErrorString()); }

// Whether the print system takes jobs for the printer now.
Result acceptingJobs(const QString& printerName) {
  const auto [name, instance] = destinationName(printerName);
  cups_dest_t* d = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                    instance.isEmpty() ? nullptr : instance.constData());
  if (!d)
    return Result::failure(QStringLiteral("列印系統找不到印表機 %1（%2）").arg(printerName, cupsError()));
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", d->num_options, d->options);
  const bool refuses = accepting && qstrcmp(accepting, "false") == 0;
  cupsFreeDests(1, d);
  if (refuses) return Result::failure(QStringLiteral("印表機 %1 目前不接受列印工作").arg(printerName));
  return {};
}

// The job's state as the print system tells it right after it was sent: a
// job aborted or cancelled at once never reaches the paper.
Result jobState(const QByteArray& name, int id) {
  cups_job_t* jobs = nullptr;
  const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 0, CUPS_WHICHJOBS_ALL);
  Result r;
  for (int i = 0; i < n; ++i) {
    if (jobs[i].id != id) continue;
    if (jobs[i].state == IPP_JSTATE_ABORTED || jobs[i].state == IPP_JSTATE_CANCELED)
      r = Result::failure(QStringLiteral("列印系統中止了這份文件（工作 %1）").arg(id));
    break;
  }
  if (n > 0) cupsFreeJobs(n, jobs);
  return r;
}

class SystemPrinter : public PrinterBackend {
 public:
  explicit SystemPrinter(bool pdfOnly) : pdfOnly_(pdfOnly) {}

  Result begin(const PrintJob& job) override {
    const QPrinterInfo info = pdfOnly_ ? QPrinterInfo() : chosenPrinter();
    pdfPath_.clear();
    spool_.reset();
    printerName_.clear();
    title_ = job.title.isEmpty() ? QStringLiteral("列印") : job.title;
    copies_ = job.copies;
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    if (info.isNull()) {
      const QString folder = QStringLiteral("列印輸出");
      if (Result r = makeFolder(folder); !r) {
        printer_.reset();
        return Result::failure(QStringLiteral("無法建立列印輸出資料夾：") + r.error);
      }
      const QDateTime t = now();
      QString name = QStringLiteral("列印_%1.pdf").arg(t.toString(QStringLiteral("yyyyMMdd_HHmmss")));
      for (int n = 2; fileExists(folder + QLatin1Char('\\') + name); ++n)
        name = QStringLiteral("列印_%1_%2.pdf").arg(t.toString(QStringLiteral("yyyyMMdd_HHmmss"))).arg(n);
      pdfPath_ = path(folder + QLatin1Char('\\') + name);
      printer_->setOutputFileName(pdfPath_);
      printer_->setPageOrientation(job.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    } else {
      // Refused before anything is drawn: a queue that takes no jobs.
      if (Result r = acceptingJobs(info.printerName()); !r) {
        printer_.reset();
        return r;
      }
      printerName_ = info.printerName();
      // The document is made as a PDF on the printer's own paper and
      // margins, and handed to the print system at the end, so that its
      // answer can be told.
      spool_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("shop-print-XXXXXX.pdf")));
      if (!spool_->open()) {
        spool_.reset();
        printer_.reset();
        return Result::failure(QStringLiteral("無法建立列印暫存檔，請檢查暫存資料夾"));
      }
      spool_->close();
      printer_->setOutputFileName(spool_->fileName());
      printer_->setPageLayout(layoutOf(info, job.orientation));
    }
    printer_->setDocName(title_);
    printer_->setCreator(title_);
    printer_->setCopyCount(job.copies);
    if (!painter_.begin(printer_.get())) {
      printer_.reset();
      spool_.reset();
      return Result::failure(QStringLiteral("無法開始列印，請檢查印表機"));
    }
    openLayout_ = printer_->pageLayout();
    setupPainter();
    return {};
  }

  Result draw(const PrintOp& op) override {
    if (!painter_.isActive()) return Result::failure(QStringLiteral("沒有開始列印"));
    const QColor c = qcolor(op.color);
    const double devicePixel = 1440.0 / printer_->resolution();
    QPen pen(c, op.width * devicePixel);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    switch (op.kind) {
      case PrintOp::Kind::Text: {
        const QFont f = printerDrawingFont(op.font);
        painter_.setFont(f);
        painter_.drawText(QPointF(op.x1, op.y1 + baselineOffset(emPixels(f))), op.text);
        break;
      }
      case PrintOp::Kind::Line:
        painter_.drawLine(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2));
        break;
      case PrintOp::Kind::Box:
        painter_.drawRect(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized());
        break;
      case PrintOp::Kind::FilledBox:
        painter_.fillRect(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized(), c);
        break;
    }
    return {};
  }

  Result newPage() override {
    if (!printer_ || !printer_->newPage()) return Result::failure(QStringLiteral("無法換頁，列印失敗"));
    setupPainter();
    return {};
  }

  Result end() override {
    if (!painter_.isActive()) return {};
    const bool ok = painter_.end();
    printer_.reset();
    openLayout_.reset();
    if (!ok) {
      spool_.reset();
      return Result::failure(QStringLiteral("列印失敗，資料沒有送到印表機"));
    }
    if (spool_) {
      const Result r = send();
      spool_.reset();
      return r;
    }
    if (!pdfPath_.isEmpty()) {
      // The box is answered with the normal pointer, whatever the page
      // printing showed.
      const int pointer = Screen.MousePointer;
      Screen.MousePointer = vbDefault;
      MsgBox(QStringLiteral("找不到印表機，列印內容已存成檔案：\r\n") + pdfPath_, vbInformation,
             QStringLiteral("列印提示"));
      Screen.MousePointer = pointer;
    }
    return {};
  }

  void kill() override {
    if (painter_.isActive()) painter_.end();
    printer_.reset();
    openLayout_.reset();
    spool_.reset();  // nothing was handed to the print system
    if (!pdfPath_.isEmpty()) QFile::remove(pdfPath_);
  }

  PageGeometry geometry(int orientation) const override {
    QPageLayout layout;
    if (openLayout_ && (openLayout_->orientation() == QPageLayout::Landscape) == (orientation == 2)) {
      layout = *openLayout_;
    } else {
      const QPrinterInfo info = pdfOnly_ ? QPrinterInfo() : chosenPrinter();
      if (info.isNull()) {
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
        layout = p.pageLayout();
      } else {
        layout = layoutOf(info, orientation);
      }
    }
    const QRectF r = layout.paintRect(QPageLayout::Point);
    return PageGeometry{static_cast<int>(r.width() * 20), static_cast<int>(r.height() * 20)};
  }

 private:
  // The printer's paper and margins in an orientation.
  static QPageLayout layoutOf(const QPrinterInfo& info, int orientation) {
    QPrinter p(info, QPrinter::HighResolution);
    p.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    return p.pageLayout();
  }

  // Hands the finished PDF to the print system under its title.
  Result send() {
    const auto [name, instance] = destinationName(printerName_);
    cups_option_t* options = nullptr;
    int count = 0;
    if (!instance.isEmpty()) {
      // An instance's own options come with its destination.
      if (cups_dest_t* d = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.constData())) {
        for (int i = 0; i < d->num_options; ++i)
          count = cupsAddOption(d->options[i].name, d->options[i].value, count, &options);
        cupsFreeDests(1, d);
      }
    }
    if (copies_ > 1) count = cupsAddOption("copies", QByteArray::number(copies_).constData(), count, &options);
    const int id = cupsPrintFile2(CUPS_HTTP_DEFAULT, name.constData(), QFile::encodeName(spool_->fileName()).constData(),
                                  title_.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    if (id == 0)
      return Result::failure(QStringLiteral("印表機 %1 沒有接受這份文件：%2").arg(printerName_, cupsError()));
    return jobState(name, id);
  }

  void setupPainter() {
    painter_.resetTransform();
    const double s = printer_->resolution() / 1440.0;
    painter_.scale(s, s);
    painter_.setRenderHint(QPainter::Antialiasing, true);
  }

  bool pdfOnly_;
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  QString pdfPath_;
  QString printerName_;
  QString title_;
  int copies_ = 1;
  std::unique_ptr<QTemporaryFile> spool_;
  std::optional<QPageLayout> openLayout_;
};

std::shared_ptr<PrinterBackend>& backendSlot() {
  static std::shared_ptr<PrinterBackend> b;
  return b;
}

Color printable(Color c) { return isSystemColor(c) ? vbBlack : (c & 0xFFFFFF); }

}  // namespace

std::unique_ptr<PrinterBackend> makeSystemPrinter(bool pdfOnly) {
  return std::make_unique<SystemPrinter>(pdfOnly);
}

QString systemPrinterName() { return chosenPrinter().printerName(); }

void setPrinterBackend(std::shared_ptr<PrinterBackend> backend) { backendSlot() = std::move(backend); }

std::shared_ptr<PrinterBackend> printerBackend() {
  if (!backendSlot()) backendSlot() = makeSystemPrinter();
  return backendSlot();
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
  if (!geometry_ || geometry_->first != orientation_)
    geometry_.emplace(orientation_, printerBackend()->geometry(orientation_));
  return geometry_->second;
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
  if (Result r = printerBackend()->draw(op); !r) fail(r);
}

void PrinterObject::Print(const QString& text, bool newLine) {
  printLines(
      text, newLine, currentX_, currentY_, [&](const QString& l) { return printerTextWidth(font_, l); },
      [&](const QString& l) { return printerTextHeight(font_, l); },
      [&](const QString& line, int x, int y, int w, int h) {
        if (line.isEmpty()) {
          ensureOpen();
          return;
        }
        PrintOp op;
        op.kind = PrintOp::Kind::Text;
        op.x1 = x, op.y1 = y, op.x2 = x + w, op.y2 = y + h;
        op.text = line;
        op.font = font_;
        op.color = printable(foreColor_);
        output(op);
      });
}

void PrinterObject::figure(PrintOp::Kind kind, int x1, int y1, int x2, int y2, Color color) {
  PrintOp op;
  op.kind = kind;
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  op.color = printable(color);
  op.width = drawWidth_;
  output(op);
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
  font_ = FontSpec();
  foreColor_ = 0;
  drawWidth_ = 1;
}

BusyPointer::BusyPointer() : before_(Screen.MousePointer) { Screen.MousePointer = vbHourglass; }
BusyPointer::~BusyPointer() { Screen.MousePointer = before_; }

}  // namespace platform
