/*
 * Draws a PDF completely in memory and only then hands its bytes to writeFileSafely, so a painter
 * that cannot start leaves the target file untouched.
 */
#include "print/page_pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "print/puzzle_page.h"

std::optional<FileFailure> writeA4Pdf(const QString& title, const std::string& path, const WriteOptions& options,
                                      const std::function<void(QPdfWriter& writer, QPainter& painter)>& draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // This scope destroys the painter and then the writer before the buffer is read, so the
        // bytes taken below are the finished document.
        QPdfWriter writer(&buffer);
        // Zero margins put the painter's origin at the sheet's corner.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("tavrolin"));
        QPainter painter;
        if (!painter.begin(&writer)) return FileFailure{FileProblem::SystemError, "cannot start the PDF"};
        draw(writer, painter);
        painter.end();
    }
    const QByteArray& pdf = buffer.data();
    return writeFileSafely(path, Bytes(pdf.begin(), pdf.end()), options);
}

std::optional<FileFailure> writePagePdf(const PuzzleState& state, const std::string& path, const WriteOptions& options)
{
    return writeA4Pdf(QStringLiteral("簡易タヴロリン"), path, options,
                      [&state](QPdfWriter&, QPainter& painter) { drawPuzzlePage(painter, state); });
}
