#include "print/page_pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "print/puzzle_page.h"

std::optional<FileFailure> writePagePdf(const PuzzleState& state, const std::string& path, const WriteOptions& options)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(QStringLiteral("簡易タヴロリン"));
        writer.setCreator(QStringLiteral("tavrolin"));
        QPainter painter;
        if (!painter.begin(&writer)) return FileFailure{FileProblem::SystemError, "cannot start the PDF"};
        drawPuzzlePage(painter, state);
        painter.end();
    }
    const QByteArray& pdf = buffer.data();
    return writeFileSafely(path, Bytes(pdf.begin(), pdf.end()), options);
}
