#include "app/view_commands.h"

#include "app/dialogs.h"
#include "app/platform.h"
#include "app/puzzle_maker_dialog.h"
#include "app/recent_files.h"
#include "app/solution_check_dialog.h"
#include "model/puzzle_file.h"
#include "model/text_export.h"
#include "play/board_size.h"
#include "view/tavrolin_view.h"

namespace {

const FileType PUZZLE_FILES{QStringLiteral("Data Files"), QStringLiteral("*.tvr"), QStringLiteral("tvr")};
const FileType TEXT_FILES{QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ"), QStringLiteral("*.txt"), QStringLiteral("txt")};

// A file that cannot be read or written: the message names it and says why;
// the puzzle stays on screen as it was.
void reportFileFailure(CTavrolinView& view, const QString& heading, const QString& path, const std::string& reason)
{
    showMessage(&view, QStringLiteral("%1\n%2\n(%3)").arg(heading, path, QString::fromStdString(reason)));
}

void reportWriteFailure(CTavrolinView& view, const QString& path, const std::string& reason)
{
    reportFileFailure(view, QStringLiteral("ファイルに書き込めません。"), path, reason);
}

// The one load routine of the window: the load command, the command line,
// a drop and the recent-files list all come through here. A file that
// cannot be read keeps the puzzle and shows the read error on the status
// line.
LoadOutcome loadIntoView(CTavrolinView& view, const QString& path)
{
    LoadOutcome outcome = loadPuzzleFile(view.puzzle(), localPath(path));
    if (outcome.loaded) {
        rememberRecentFile(path);
        view.history().markSaved(view.puzzle());
    }
    view.invalidateAll();
    return outcome;
}

}  // namespace

void onLoad(CTavrolinView& view)
{
    if (!offerToSaveChanges(view)) return;
    if (const auto path = askFileToOpen(&view, PUZZLE_FILES)) openPuzzleFile(view, *path);
}

// True when the puzzle was saved.
bool onSave(CTavrolinView& view)
{
    const auto path = askFileToSave(&view, PUZZLE_FILES);
    if (!path) return false;
    const auto error = savePuzzleFile(view.puzzle(), localPath(*path));
    if (error) {
        reportWriteFailure(view, *path, *error);
    } else {
        rememberRecentFile(*path);
        view.history().markSaved(view.puzzle());
    }
    view.invalidateAll();
    return !error;
}

void onExportText(CTavrolinView& view)
{
    const auto path = askFileToSave(&view, TEXT_FILES);
    if (!path) return;
    if (const auto error = writeTextExport(view.puzzle(), localPath(*path))) reportWriteFailure(view, *path, *error);
    view.invalidateAll();
}

void onChangeSize(CTavrolinView& view)
{
    PuzzleState& state = view.puzzle();
    CSizeDialog dialog(&view);
    dialog.newWidth = state.boardWidth;
    dialog.newHeight = state.boardHeight;
    if (runModal(dialog) != ID_OK || !offerToSaveChanges(view)) return;
    applyBoardSize(state, dialog.newWidth, dialog.newHeight);
    view.invalidateAll();
}

void onCheckSolutions(CTavrolinView& view)
{
    CSolutionCheckDialog dialog(view.puzzle(), &view);
    dialog.exec();
}

// The open puzzle is replaced only by a puzzle made; the composer is asked
// about unsaved work before the maker starts.
void onMakePuzzle(CTavrolinView& view)
{
    CPuzzleMakerDialog settings(view.puzzle().boardWidth, view.puzzle().boardHeight, &view);
    if (runModal(settings) != ID_OK || !offerToSaveChanges(view)) return;
    const MakerOptions options = settings.options();
    CPuzzleMakerProgress progress(options, &view);
    progress.exec();
    const MakerResult& result = progress.result();
    if (!result.made) {
        if (result.error != MakerError::Cancelled) {
            showMessage(&view, QString::fromStdString(makerErrorMessageJapanese(result.error)));
        }
        return;
    }
    view.puzzle() = result.made->puzzle;
    view.showNotice(QStringLiteral("自動作成：%1（ｼｰﾄﾞ %2）").arg(levelText(result.made->level)).arg(options.seed));
}

void onUndo(CTavrolinView& view)
{
    if (takeBackOneStep(view.puzzle(), view.history())) view.invalidateAll();
}

bool offerToSaveChanges(CTavrolinView& view)
{
    if (!view.history().hasUnsavedWork(view.puzzle())) return true;
    switch (askToSaveChanges(&view)) {
    case SaveAnswer::Save: return onSave(view);
    case SaveAnswer::Discard: return true;
    case SaveAnswer::Cancel: break;
    }
    return false;
}

bool openPuzzleFile(CTavrolinView& view, const QString& path)
{
    const LoadOutcome outcome = loadIntoView(view, path);
    if (!outcome.loaded) {
        reportFileFailure(view, QStringLiteral("ファイルを読み込めません。"), path, outcome.error);
    }
    return outcome.loaded;
}

void reportPrintFailure(QWidget* parent, PagePrinter::Outcome outcome)
{
    if (outcome != PagePrinter::Outcome::Failed) return;
    showMessage(parent, QStringLiteral("印刷できませんでした。\nﾌﾟﾘﾝﾀの設定を確かめてください。"));
}
