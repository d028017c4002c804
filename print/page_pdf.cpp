#include "print/page_pdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "print/puzzle_page.h"

std::optional<QString> writePagePdf(const PuzzleState& state, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(QStringLiteral("簡易タヴロリン"));
        writer.setCreator(QStringLiteral("tavrolin"));
        QPainter painter;
        if (!painter.begin(&writer)) return QStringLiteral("cannot start the PDF");
        drawPuzzlePage(painter, state);
        painter.end();
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}
