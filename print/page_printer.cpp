#include "print/page_printer.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>

#include "print/puzzle_page.h"

namespace {

bool paintPage(QPrinter& printer, const PuzzleState& state)
{
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    drawPuzzlePage(painter, state);
    return painter.end();
}

}  // namespace

PagePrinter::PagePrinter()
{
    printer_.setDocName(QStringLiteral("簡易タヴロリン"));
    printer_.setCreator(QStringLiteral("tavrolin"));
    // The page has a fixed layout on the printable area; a full-page origin
    // would put it into the printer's unprintable border.
    printer_.setFullPage(false);
}

PagePrinter::Outcome PagePrinter::printWithDialog(QWidget* parent, const PuzzleState& state)
{
    QPrintDialog dialog(&printer_, parent);
    dialog.setMinMax(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return Outcome::Cancelled;
    return paintPage(printer_, state) ? Outcome::Printed : Outcome::Failed;
}

PagePrinter::Outcome PagePrinter::printDirect(const PuzzleState& state)
{
    // Without any printer Qt falls back on PDF output, which needs a file.
    // Not even starting then matters: a failed start leaves the printer
    // marked busy, and it would refuse the file the next dialog chooses.
    const bool noDestination = printer_.outputFormat() == QPrinter::PdfFormat && printer_.outputFileName().isEmpty();
    if (noDestination) return Outcome::Failed;
    return paintPage(printer_, state) ? Outcome::Printed : Outcome::Failed;
}

void PagePrinter::preview(QWidget* parent, const PuzzleState& state)
{
    QPrintPreviewDialog dialog(&printer_, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&state](QPrinter* printer) { paintPage(*printer, state); });
    dialog.exec();
}

bool PagePrinter::setup(QWidget* parent)
{
    // The print dialog chooses the printer and, through its properties, the
    // paper; here it only keeps the choice, so its button says OK.
    QPrintDialog dialog(&printer_, parent);
    dialog.setWindowTitle(QStringLiteral("ﾌﾟﾘﾝﾀの設定"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok)) accept->setText(QStringLiteral("OK"));
    }
    return dialog.exec() == QDialog::Accepted;
}
