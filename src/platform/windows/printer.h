#pragma once
// The default printer, as the original's Printer object:
//   platform::Printer.Copies = 2; Printer.Orientation = 2;
//   Printer.FontName = "細明體"; Printer.FontSize = 12;
//   Printer.CurrentX = 300; Printer.CurrentY = 300; Printer.Print("標題");
//   Printer.Line(300, 700, 9000, 700, platform::vbBlack);
//   if (auto r = Printer.EndDoc(); !r) MsgBox(r.error, vbCritical, "錯誤提示");
// Coordinates are twips from the printable origin. A document begins with the
// first output; Copies, Orientation and DocName (the title a print queue
// shows; cleared when the document ends, "列印" when empty) apply to the
// next document (set them before the first output).
// Every failure (no printer, a refused setting, a failed page, a job the
// print system refuses) is kept: NewPage, EndDoc and KillDoc return the first
// failure of the document (then cleared), status() reads it any time.
//
// The printable size (ScaleWidth, ScaleHeight, PageLength) is asked of the
// printer once per document and orientation while a document is open (a
// page loop may ask before every row); outside a document (a preview, the
// layout before the first output) every ask goes to the printer, whose
// default or paper may have changed since the last one (the system's printer
// keeps its answer for a moment itself). It follows the printer: another
// back end put in is asked anew.
//
// Back ends: the system's default printer (else the first installed one)
// through the print system, or a PDF file in the program folder's "列印輸出"
// folder when no printer is installed (a message names the file); and a
// recorder for tests.
#include "platform/core/files.h"
#include "platform/windows/font.h"
#include "platform/windows/property.h"
#include "platform/windows/system.h"  // BusyPointer, for printing

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// One printed operation (twips). Text: (x1, y1) top-left, (x2, y2) its
// bottom-right (x2 = x1 on a back end that does not use the width).
struct PrintOp {
  enum class Kind { Text, Line, Box, FilledBox };
  Kind kind = Kind::Text;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  QString text;
  FontSetting font;
  Color color = 0;  // plain colour (system colours printed black)
  int width = 1;    // DrawWidth
  bool operator==(const PrintOp&) const = default;
};

struct PrintJob {
  int copies = 1;
  int orientation = 1;  // 1 portrait, 2 landscape
  QString title;        // what a print queue shows for the job
};

// The printable area of a page in twips.
struct PageGeometry {
  int width = 0, height = 0;
};

// Where the pages go.
class PrinterBackend {
 public:
  virtual ~PrinterBackend();
  virtual Result begin(const PrintJob& job) = 0;
  virtual Result draw(PrintOp op) = 0;
  // A page's operations at once, in order (by default one draw each); the
  // first failure ends it.
  virtual Result drawAll(std::vector<PrintOp>&& ops);
  virtual Result newPage() = 0;
  virtual Result end() = 0;   // sends the document
  virtual void kill() = 0;    // drops the document
  // Printable size in twips for an orientation (of the printer the next
  // document goes to, or of the open one).
  virtual PageGeometry geometry(int orientation) const = 0;
  // Whether it uses a text's right edge (x2); when not, a text that ends
  // its line is not measured (measuring a new text is a layout of its own).
  virtual bool usesTextWidth() const { return true; }
  // Whether the printer takes this many copies / this orientation.
  virtual Result checkCopies(int copies) const;
  virtual Result checkOrientation(int orientation) const;
};

// Tests: keeps every document as pages of operations.
class RecordingPrinter : public PrinterBackend {
 public:
  struct Document {
    PrintJob job;
    std::vector<std::vector<PrintOp>> pages;
    bool ended = false;   // EndDoc sent it
    bool killed = false;  // KillDoc dropped it
    int pointer = 0;      // the screen's mouse pointer when it was sent
  };
  Result begin(const PrintJob& job) override;
  Result draw(PrintOp op) override;
  Result drawAll(std::vector<PrintOp>&& ops) override;
  Result newPage() override;
  Result end() override;
  void kill() override;
  PageGeometry geometry(int orientation) const override;
  Result checkCopies(int copies) const override;
  Result checkOrientation(int orientation) const override;

  std::vector<Document> documents;
  // Printable size (portrait; landscape swaps): A4 less 1/4 inch margins.
  int width = 11186, height = 16118;
  // Failures to play: no printer at all, a refused setting, the n-th page
  // (1-based, 0 none) failing when it is finished, a job the print system
  // refuses when it is sent (the text is its reason).
  bool noPrinter = false;
  bool refuseSettings = false;
  int failPage = 0;
  QString refuseJob;
  // How often the printable size was asked for.
  mutable int geometryQueries = 0;

 private:
  Document* open_ = nullptr;
};

// The system's printer: the default one, else the first installed one; a
// PDF file in "列印輸出" when none is installed (or with pdfOnly), with a
// message box naming the file after EndDoc. A document for a printer is
// made as a PDF and handed to the print system when it ends; a queue that
// does not accept jobs, a job it refuses or aborts at once is a failure, and
// so is a default printer changed, while the document was made, to one on
// other paper (print again: the next document is laid out for it). A
// stopped (paused) printer holds the job: a message says it prints when the
// printer is started. Later trouble at the printer itself (paper out, a jam,
// a printer switched off, a filter failing after the job was taken) is the
// print system's to show: the job has been accepted by then.
std::unique_ptr<PrinterBackend> makeSystemPrinter(bool pdfOnly = false);

// The printer a document would go to now: its name, or empty when none is
// installed (documents then become PDF files).
QString systemPrinterName();

// The printer object's back end (tests put a RecordingPrinter in).
void setPrinterBackend(std::shared_ptr<PrinterBackend> backend);
const std::shared_ptr<PrinterBackend>& printerBackend();

class PrinterObject {
 public:
  PrinterObject();

  int copies() const { return copies_; }
  void setCopies(const int& v);
  int orientation() const { return orientation_; }
  void setOrientation(const int& v);
  QString fontName() const { return font_.name; }
  void setFontName(const QString& v) { font_.name = v; }
  double fontSize() const { return font_.size; }
  void setFontSize(const double& v) { font_.size = v; }
  bool fontBold() const { return font_.bold; }
  void setFontBold(const bool& v) { font_.bold = v; }
  bool fontItalic() const { return font_.italic; }
  void setFontItalic(const bool& v) { font_.italic = v; }
  bool fontUnderline() const { return font_.underline; }
  void setFontUnderline(const bool& v) { font_.underline = v; }
  FontSetting font() const { return font_; }
  void setFont(const FontSetting& f) {
    if (!(font_ == f)) font_ = f;
  }
  Color foreColor() const { return foreColor_; }
  void setForeColor(const Color& c) { foreColor_ = c; }
  int currentX() const { return currentX_; }
  void setCurrentX(const int& v) { currentX_ = v; }
  int currentY() const { return currentY_; }
  void setCurrentY(const int& v) { currentY_ = v; }
  int drawWidth() const { return drawWidth_; }
  void setDrawWidth(const int& v) { drawWidth_ = v < 1 ? 1 : v; }
  QString docName() const { return docName_; }
  void setDocName(const QString& v) { docName_ = v; }
  int scaleWidth() const;
  int scaleHeight() const;
  // ScaleWidth and ScaleHeight in one ask (a page measured both ways).
  PageGeometry printableArea() const { return pageGeometry(); }

  Prop<PrinterObject, int, &PrinterObject::copies, &PrinterObject::setCopies> Copies{this};
  Prop<PrinterObject, int, &PrinterObject::orientation, &PrinterObject::setOrientation> Orientation{this};
  Prop<PrinterObject, QString, &PrinterObject::fontName, &PrinterObject::setFontName> FontName{this};
  Prop<PrinterObject, double, &PrinterObject::fontSize, &PrinterObject::setFontSize> FontSize{this};
  Prop<PrinterObject, bool, &PrinterObject::fontBold, &PrinterObject::setFontBold> FontBold{this};
  Prop<PrinterObject, bool, &PrinterObject::fontItalic, &PrinterObject::setFontItalic> FontItalic{this};
  Prop<PrinterObject, bool, &PrinterObject::fontUnderline, &PrinterObject::setFontUnderline> FontUnderline{this};
  Prop<PrinterObject, FontSetting, &PrinterObject::font, &PrinterObject::setFont> Font{this};
  Prop<PrinterObject, Color, &PrinterObject::foreColor, &PrinterObject::setForeColor> ForeColor{this};
  Prop<PrinterObject, int, &PrinterObject::currentX, &PrinterObject::setCurrentX> CurrentX{this};
  Prop<PrinterObject, int, &PrinterObject::currentY, &PrinterObject::setCurrentY> CurrentY{this};
  Prop<PrinterObject, int, &PrinterObject::drawWidth, &PrinterObject::setDrawWidth> DrawWidth{this};
  Prop<PrinterObject, QString, &PrinterObject::docName, &PrinterObject::setDocName> DocName{this};
  ReadProp<PrinterObject, int, &PrinterObject::scaleWidth> ScaleWidth{this};
  ReadProp<PrinterObject, int, &PrinterObject::scaleHeight> ScaleHeight{this};

  // Text with its top-left at CurrentX / CurrentY; then CurrentY moves down
  // a line and CurrentX returns to 0 (newLine false: CurrentX moves right).
  void Print(const QString& text = QString(), bool newLine = true);
  void Line(int x1, int y1, int x2, int y2);
  void Line(int x1, int y1, int x2, int y2, Color color);
  void Box(int x1, int y1, int x2, int y2);
  void Box(int x1, int y1, int x2, int y2, Color color);
  void FilledBox(int x1, int y1, int x2, int y2);
  void FilledBox(int x1, int y1, int x2, int y2, Color color);
  // Laid-out operations drawn as the members would draw them one by one: a
  // text as Font, ForeColor, CurrentX, CurrentY and Print set it (its font
  // and colour left as the printer's), a line as Line with its colour (and
  // DrawWidth), a box as Box, a filled box as FilledBox. Handed to the back
  // end at once.
  void Draw(std::vector<PrintOp> ops);
  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text = QString()) const;
  // A designed page length as it fits on the paper: the smaller of it and
  // the printable height (a length of 0 or less: the printable height).
  int PageLength(int designed) const;

  Result NewPage();
  Result KillDoc();
  Result EndDoc();
  // The first failure since the document began (ok when none).
  Result status() const { return error_; }
  bool printing() const { return open_; }
  // Tests: back to the state of a fresh start.
  void reset();

 private:
  void output(PrintOp op);
  void figure(PrintOp::Kind kind, int x1, int y1, int x2, int y2, Color color);
  bool ensureOpen();
  void fail(const Result& r);
  Result finish();
  int copies_ = 1, orientation_ = 1;
  FontSetting font_;
  Color foreColor_ = 0;
  int currentX_ = 0, currentY_ = 0, drawWidth_ = 1;
  QString docName_;
  bool open_ = false;
  Result error_;
  // The printable size, asked of the printer in use once per open document
  // and orientation.
  struct AskedGeometry {
    quint64 backend;  // which back end was asked (they are counted)
    int orientation;
    PageGeometry size;
  };
  mutable std::optional<AskedGeometry> geometry_;
  PageGeometry pageGeometry() const;
};

extern PrinterObject Printer;

}  // namespace platform
