// The page's ways out: the PDF file, the pdf command of tavrolin-cli, and
// the window's printer with its dialogs.
#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "model/puzzle_file.h"
#include "print/page_pdf.h"
#include "print/page_printer.h"

namespace {

// The board holds one given piece, one of the player's and a two-digit clue, so a page made from
// it has each of these to draw. The size is set before the reset, the cells and the clue after it.
PuzzleState samplePuzzle()
{
    PuzzleState state;
    state.boardWidth = 12;
    state.boardHeight = 9;
    resetPuzzle(state);
    state.cells[2][3] = {PIECE_SINGLE, 1};
    state.cells[5][5] = {PIECE_SEA, 0};
    state.colClue[4] = 12;
    return state;
}

// A file that cannot be opened gives the same empty array as an empty file, so verifyOneA4Page
// fails at its first check when no page was written.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One A4 page whose text is in the embedded mincho face.
void verifyOneA4Page(const QString& path)
{
    const QByteArray pdf = fileBytes(path);
    QVERIFY2(pdf.startsWith("%PDF-"), qPrintable(path));
    QVERIFY(pdf.contains("/Count 1"));
    // A4 is 210 mm wide, and 210 / 25.4 * 72 = 595.28 points. The text stops after 595, so the
    // decimals and the height are left open.
    QVERIFY(pdf.contains("/MediaBox [0 0 595"));
    QVERIFY(pdf.contains("Mincho"));
}

// Runs the given step on the modal dialog of type T once it is open.
template <typename T>
void whenDialogOpens(std::function<void(T*)> step)
{
    // The zero timer fires only when an event loop runs, here the dialog's own. So the step must
    // be set up before the call that opens the dialog, and it must close the dialog for that call
    // to return.
    QTimer::singleShot(0, [step] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        step(dialog);
    });
}

}  // namespace

class PrintOutputTest : public QObject {
    Q_OBJECT

private slots:
    void pdfFileHoldsOneA4Page();
    void pdfFileReportsAFolderThatDoesNotExist();
    void pdfCommandWritesThePageOrExplainsWhyNot();
    void directPrintUsesTheKeptPrinter();
    void printDialogPrintsOnAcceptAndNothingOnCancel();
    void previewShowsOnePage();

private:
    // Shared by the tests, which write under different names, so a check that a file is absent is
    // not upset by what another test wrote.
    QTemporaryDir dir_;
};

void PrintOutputTest::pdfFileHoldsOneA4Page()
{
    const QString path = dir_.filePath(QStringLiteral("page.pdf"));
    QVERIFY(!writePagePdf(samplePuzzle(), path.toStdString()));
    verifyOneA4Page(path);
}

void PrintOutputTest::pdfFileReportsAFolderThatDoesNotExist()
{
    const QString path = dir_.filePath(QStringLiteral("missing/page.pdf"));
    const auto error = writePagePdf(samplePuzzle(), path.toStdString());
    QVERIFY(error && error->problem == FileProblem::NotFound);
    QVERIFY(!QFile::exists(path));
}

void PrintOutputTest::pdfCommandWritesThePageOrExplainsWhyNot()
{
    const QString puzzle = dir_.filePath(QStringLiteral("puzzle.tvr"));
    QVERIFY(!savePuzzleFile(samplePuzzle(), puzzle.toStdString()));
    const QString pdf = dir_.filePath(QStringLiteral("command.pdf"));
    struct Case {
        QStringList arguments;
        int status;
    };
    const Case cases[] = {
        {{puzzle, pdf}, 0},
        {{puzzle}, 2},
        {{dir_.filePath(QStringLiteral("none.tvr")), pdf}, 2},
        {{puzzle, dir_.filePath(QStringLiteral("missing/out.pdf"))}, 2},
    };
    for (const Case& run : cases) {
        QProcess cli;
        cli.start(QStringLiteral(TAVROLIN_CLI), QStringList{QStringLiteral("pdf")} + run.arguments);
        QVERIFY(cli.waitForFinished());
        const QString where = run.arguments.join(u' ');
        QVERIFY2(cli.exitCode() == run.status, qPrintable(where));
        const QByteArray errors = cli.readAllStandardError();
        // Success must be silent, and a failure must give exactly one line, counted by its
        // newline.
        QVERIFY2(run.status == 0 ? errors.isEmpty() : errors.count('\n') == 1, qPrintable(where + ": " + errors));
    }
    // The third run named this same file as its output and failed, so the check also shows that
    // the first run's page outlived it.
    verifyOneA4Page(pdf);
}

void PrintOutputTest::directPrintUsesTheKeptPrinter()
{
    PagePrinter printer;
    printer.printer().setOutputFormat(QPrinter::PdfFormat);
    printer.printer().setOutputFileName(QString());
    QCOMPARE(printer.printDirect(samplePuzzle()), PagePrinter::Outcome::Failed);

    const QString path = dir_.filePath(QStringLiteral("direct.pdf"));
    // The same object goes on after the failure: only the file name changes, and the format set
    // above must still hold for the next print.
    printer.printer().setOutputFileName(path);
    QCOMPARE(printer.printDirect(samplePuzzle()), PagePrinter::Outcome::Printed);
    verifyOneA4Page(path);
}

void PrintOutputTest::printDialogPrintsOnAcceptAndNothingOnCancel()
{
    PagePrinter printer;
    const QString path = dir_.filePath(QStringLiteral("dialog.pdf"));
    printer.printer().setOutputFormat(QPrinter::PdfFormat);
    printer.printer().setOutputFileName(path);

    whenDialogOpens<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    QCOMPARE(printer.printWithDialog(nullptr, samplePuzzle()), PagePrinter::Outcome::Cancelled);
    // The cancelled run has to come first, since the accepted one below leaves this very file
    // behind.
    QVERIFY(!QFile::exists(path));

    whenDialogOpens<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
    QCOMPARE(printer.printWithDialog(nullptr, samplePuzzle()), PagePrinter::Outcome::Printed);
    verifyOneA4Page(path);
}

void PrintOutputTest::previewShowsOnePage()
{
    PagePrinter printer;
    // Not a possible page count, so the comparison at the end fails if the step never gets as far
    // as reading one.
    int pages = -1;
    whenDialogOpens<QPrintPreviewDialog>([&pages](QPrintPreviewDialog* dialog) {
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        QVERIFY(preview);
        pages = preview->pageCount();
        dialog->reject();
    });
    printer.preview(nullptr, samplePuzzle());
    QCOMPARE(pages, 1);
}

QTEST_MAIN(PrintOutputTest)
#include "print_output_test.moc"
