#include "platform/windows/printer.h"

#include "platform/core/dates.h"
#include "platform/core/services.h"
#include "platform/windows/windows_p.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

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
  d->ended = true;
  return {};
}

void RecordingPrinter::kill() {
  if (open_) open_->killed = true;
  open_ = nullptr;
}

int RecordingPrinter::pageWidth(int orientation) const { return orientation == 2 ? height : width; }
int RecordingPrinter::pageHeight(int orientation) const { return orientation == 2 ? width : height; }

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

class SystemPrinter : public PrinterBackend {
 public:
  explicit SystemPrinter(bool pdfOnly) : pdfOnly_(pdfOnly) {}

  Result begin(const PrintJob& job) override {
    const QPrinterInfo info = pdfOnly_ ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
    pdfPath_.clear();
    if (info.isNull()) {
      const QString folder = QStringLiteral("列印輸出");
      if (Result r = makeFolder(folder); !r) return Result::failure(QStringLiteral("無法建立列印輸出資料夾：") + r.error);
      const QDateTime t = now();
      QString name = QStringLiteral("列印_%1.pdf").arg(t.toString(QStringLiteral("yyyyMMdd_HHmmss")));
      for (int n = 2; fileExists(folder + QLatin1Char('\\') + name); ++n)
        name = QStringLiteral("列印_%1_%2.pdf").arg(t.toString(QStringLiteral("yyyyMMdd_HHmmss"))).arg(n);
      pdfPath_ = path(folder + QLatin1Char('\\') + name);
      printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer_->setOutputFormat(QPrinter::PdfFormat);
      printer_->setOutputFileName(pdfPath_);
    } else {
      printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    printer_->setCopyCount(job.copies);
    printer_->setPageOrientation(job.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!painter_.begin(printer_.get())) {
      printer_.reset();
      return Result::failure(QStringLiteral("無法開始列印，請檢查印表機"));
    }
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
    if (!ok) return Result::failure(QStringLiteral("列印失敗，資料沒有送到印表機"));
    if (!pdfPath_.isEmpty())
      MsgBox(QStringLiteral("找不到預設的印表機，列印內容已存成檔案：\r\n") + pdfPath_, vbInformation,
             QStringLiteral("列印提示"));
    return {};
  }

  void kill() override {
    if (printer_) printer_->abort();
    if (painter_.isActive()) painter_.end();
    printer_.reset();
    if (!pdfPath_.isEmpty()) QFile::remove(pdfPath_);
  }

  int pageWidth(int orientation) const override { return printable(orientation).width(); }
  int pageHeight(int orientation) const override { return printable(orientation).height(); }

 private:
  void setupPainter() {
    painter_.resetTransform();
    const double s = printer_->resolution() / 1440.0;
    painter_.scale(s, s);
    painter_.setRenderHint(QPainter::Antialiasing, true);
  }

  // Printable area in twips of the default printer (A4 with its margins when
  // there is none).
  QSize printable(int orientation) const {
    const QPrinterInfo info = pdfOnly_ ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
    QPrinter p(QPrinter::HighResolution);
    if (!info.isNull()) p.setPrinterName(info.printerName());
    p.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QRectF r = p.pageLayout().paintRect(QPageLayout::Point);
    return QSize(static_cast<int>(r.width() * 20), static_cast<int>(r.height() * 20));
  }

  bool pdfOnly_;
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  QString pdfPath_;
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

int PrinterObject::scaleWidth() const { return printerBackend()->pageWidth(orientation_); }
int PrinterObject::scaleHeight() const { return printerBackend()->pageHeight(orientation_); }

bool PrinterObject::ensureOpen() {
  if (open_) return true;
  if (!error_.ok) return false;
  Result r = printerBackend()->begin(PrintJob{copies_, orientation_});
  if (!r) {
    fail(r);
    return false;
  }
  open_ = true;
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

}  // namespace platform
