/*
 * Carries out the commands that load, save, convert, resize, analyse and make puzzles, with the
 * questions and messages around them. The commands that replace the puzzle go on only when
 * offerToSaveChanges returns true, and that may itself run the whole save. Saving and both text
 * exports pass through askWriteOptions before they write. Failures come back as values, which
 * problemText and textProblemText turn into the reason shown to the user. The explanation, rating
 * and solution dialogs get only the composed part of the puzzle, never the session.
 */
#include "app/view_commands.h"

#include "app/dialogs.h"
#include "app/explanation_dialog.h"
#include "app/rating_dialog.h"
#include "app/platform.h"
#include "app/puzzle_maker_dialog.h"
#include "app/recent_files.h"
#include "app/solution_check_dialog.h"
#include "model/puzzle_file.h"
#include "model/text_export.h"
#include "model/text_puzzle.h"
#include "play/puzzle_session.h"
#include "view/tavrolin_view.h"

namespace {

const FileType PUZZLE_FILES{QStringLiteral("Data Files"), QStringLiteral("*.tvr"), QStringLiteral("tvr")};
const FileType TEXT_FILES{QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ"), QStringLiteral("*.txt"), QStringLiteral("txt")};

// Why a file could not be read or written, as the window says it.
QString problemText(FileProblem problem)
{
    // There is no default label, so a compiler that checks enum switches can point out a problem
    // added later. Until it has a case, it gets the general text below, as SystemError does.
    switch (problem) {
    case FileProblem::NoFileName: return QStringLiteral("ファイル名がありません");
    case FileProblem::NotFound: return QStringLiteral("ファイルまたはフォルダが見つかりません");
    case FileProblem::NoPermission: return QStringLiteral("アクセスする権限がありません");
    case FileProblem::IsFolder: return QStringLiteral("ファイルではなくフォルダです");
    case FileProblem::BrokenLink: return QStringLiteral("リンク先のファイルがありません");
    case FileProblem::NotRegularFile: return QStringLiteral("普通のファイルではありません");
    case FileProblem::WriteProtected: return QStringLiteral("書き込み禁止のファイルです");
    case FileProblem::TooLarge: return QStringLiteral("読み込むには大きすぎるファイルです");
    case FileProblem::DiskFull: return QStringLiteral("ディスクに空きがありません");
    case FileProblem::EndsEarly: return QStringLiteral("ファイルが途中で終わっています");
    case FileProblem::NotPuzzleFile: return QStringLiteral("問題ファイルではないか、壊れています");
    case FileProblem::SystemError: break;
    }
    return QStringLiteral("システムのエラーで読み書きできません");
}

// What is wrong in a plain-text puzzle, as the window says it.
QString textProblemText(TextProblemKind kind)
{
    // A kind added without a case here would leave the reason in the message box empty.
    switch (kind) {
    case TextProblemKind::NoHeader: return QStringLiteral("「tavrolin 幅x高さ」の見出しがありません");
    case TextProblemKind::BadSize: return QStringLiteral("幅と高さは 5～20 です");
    case TextProblemKind::NoFleet: return QStringLiteral("「fleet」と 1～5 升の船の数がありません");
    case TextProblemKind::BadFleetCount: return QStringLiteral("船の数は潜水艦が 0～15、ほかが 0～7 です");
    case TextProblemKind::NoColumns: return QStringLiteral("「columns」と列ごとの数字（なければ -）がありません");
    case TextProblemKind::BadNumber: return QStringLiteral("線の数字は 0～15、なければ - です");
    case TextProblemKind::BadCell: return QStringLiteral("升は . ~ o ^ v < > m のどれかです");
    case TextProblemKind::ShortLine: return QStringLiteral("盤の終わりより前で行が終わっています");
    case TextProblemKind::ExtraText: return QStringLiteral("行に余分な文字があります");
    case TextProblemKind::MissingRows: return QStringLiteral("盤の最後の行より前でファイルが終わっています");
    case TextProblemKind::ExtraLine: return QStringLiteral("問題の後に余分な行があります（続けてよいのは player だけです）");
    case TextProblemKind::PieceOnGivenCell: return QStringLiteral("与えられた升に駒があります");
    }
    return {};
}

// A file that cannot be read or written: the message names it and says why;
// the puzzle stays on screen as it was.
void reportFileFailure(CTavrolinView& view, const QString& heading, const QString& path, const FileFailure& failure)
{
    // The three texts go in with one arg() call, which fills the places in a single pass; a path
    // that itself holds "%3" is therefore not taken for a place to fill.
    showMessage(&view, QStringLiteral("%1\n%2\n（%3）").arg(heading, path, problemText(failure.problem)));
}

void reportWriteFailure(CTavrolinView& view, const QString& path, const FileFailure& failure)
{
    reportFileFailure(view, QStringLiteral("ファイルに書き込めません。"), path, failure);
}

// How to write the file: a write-protected one is replaced only after the
// user says so; nothing when the user does not.
std::optional<WriteOptions> askWriteOptions(CTavrolinView& view, const QString& path)
{
    const auto refused = checkWriteTarget(localPath(path));
    // Only write protection is a matter for the user. With another problem the default options go
    // back, and the write is left to meet the problem and report it.
    if (!refused || refused->problem != FileProblem::WriteProtected) return WriteOptions{};
    // No value means that the user refused; the callers then end without writing and without a
    // further message.
    if (!askToReplaceWriteProtected(&view, path)) return std::nullopt;
    return WriteOptions{.replaceWriteProtected = true};
}

// The one load routine of the window: the load command, the command line,
// a drop and the recent-files list all come through here. A file that
// cannot be read keeps the puzzle and shows the read error on the status
// line.
LoadOutcome loadIntoView(PuzzleSession& session, CTavrolinView& view, const QString& path)
{
    LoadOutcome outcome = session.load(localPath(path));
    // Remembered only after a successful load, so a file that cannot be read is neither added to
    // the list nor moved to its front.
    if (outcome.loaded) rememberRecentFile(path);
    // Repainted after a failure too, since that changes the status line.
    view.update();
    return outcome;
}

}  // namespace

void onLoad(PuzzleSession& session, CTavrolinView& view)
{
    // Asked before the file dialog opens; a cancel, or a save that did not happen, ends the
    // command with the puzzle untouched.
    if (!offerToSaveChanges(session, view)) return;
    if (const auto path = askFileToOpen(&view, PUZZLE_FILES)) openPuzzleFile(session, view, *path);
}

// True when the puzzle was saved.
bool onSave(PuzzleSession& session, CTavrolinView& view)
{
    const auto path = askFileToSave(&view, PUZZLE_FILES);
    // A cancelled file dialog counts as not saved, so offerToSaveChanges also returns false and
    // the unsaved work stays.
    return path && savePuzzleTo(session, view, *path);
}

bool savePuzzleTo(PuzzleSession& session, CTavrolinView& view, const QString& path)
{
    const auto options = askWriteOptions(view, path);
    // The user chose to keep the write-protected file. That is no error, so nothing is reported,
    // but the result still says that the puzzle was not saved.
    if (!options) return false;
    const auto error = session.save(localPath(path), *options);
    if (error) {
        reportWriteFailure(view, path, *error);
    } else {
        // A saved file enters the recent files just as a loaded one does, and only when the write
        // succeeded.
        rememberRecentFile(path);
    }
    view.update();
    return !error;
}

namespace {

// Writes the puzzle as a text file the user names, through `write`.
void exportAsText(PuzzleSession& session, CTavrolinView& view,
                  std::optional<FileFailure> (*write)(const PuzzleState&, const std::string&, const WriteOptions&))
{
    const auto path = askFileToSave(&view, TEXT_FILES);
    if (!path) return;
    const auto options = askWriteOptions(view, *path);
    if (!options) return;
    // The writer gets the puzzle as const and the session takes no part, so an export does not
    // stand for a save. The text file also stays out of the recent files, because those are opened
    // through session.load, not importText.
    if (const auto error = write(session.puzzle(), localPath(*path), *options)) {
        reportWriteFailure(view, *path, *error);
    }
    view.update();
}

}  // namespace

void onExportText(PuzzleSession& session, CTavrolinView& view) { exportAsText(session, view, writeTextExport); }

void onImportTextPuzzle(PuzzleSession& session, CTavrolinView& view)
{
    if (!offerToSaveChanges(session, view)) return;
    if (const auto path = askFileToOpen(&view, TEXT_FILES)) importTextPuzzle(session, view, *path);
}

void onExportTextPuzzle(PuzzleSession& session, CTavrolinView& view) { exportAsText(session, view, writeTextPuzzle); }

// A failed import has one of two causes: problem is a fault in the text, with its line and column,
// while error is a failure to read the file. One message is shown at most. Unsaved changes are not
// asked about here; onImportTextPuzzle does that before it calls.
bool importTextPuzzle(PuzzleSession& session, CTavrolinView& view, const QString& path)
{
    const TextPuzzleLoad load = session.importText(localPath(path));
    view.update();
    if (load.problem) {
        const QString where = QStringLiteral("%1行%2文字目：%3")
                                  .arg(load.problem->line)
                                  .arg(load.problem->column)
                                  .arg(textProblemText(load.problem->kind));
        showMessage(&view, QStringLiteral("ファイルを読み込めません。\n%1\n（%2）").arg(path, where));
    } else if (load.error) {
        reportFileFailure(view, QStringLiteral("ファイルを読み込めません。"), path, *load.error);
    }
    return load.puzzle.has_value();
}

void onChangeSize(PuzzleSession& session, CTavrolinView& view)
{
    CSizeDialog dialog(&view);
    dialog.newWidth = session.puzzle().boardWidth;
    dialog.newHeight = session.puzzle().boardHeight;
    // The size is settled first, so cancelling that dialog never brings up the question about
    // saving. Both must agree before changeSize empties the board.
    if (runModal(dialog) != ID_OK || !offerToSaveChanges(session, view)) return;
    session.changeSize(dialog.newWidth, dialog.newHeight);
    view.update();
}

void onExplain(PuzzleSession& session, CTavrolinView& view)
{
    // The dialog cannot change the session's puzzle, so no repaint follows, unlike after the
    // commands that edit it.
    CExplanationDialog dialog(composedPart(session.puzzle()), &view);
    dialog.exec();
}

void onRate(PuzzleSession& session, CTavrolinView& view)
{
    CRatingDialog dialog(composedPart(session.puzzle()), &view);
    dialog.exec();
}

void onCheckSolutions(PuzzleSession& session, CTavrolinView& view)
{
    // The dialog lives in this function and exec() holds it until it closes; the counting job is
    // its member and ends with it.
    CSolutionCheckDialog dialog(composedPart(session.puzzle()), &view);
    dialog.exec();
}

// The open puzzle is replaced only by a puzzle made; the composer is asked
// about unsaved work before filling in the maker's settings.
void onMakePuzzle(PuzzleSession& session, CTavrolinView& view)
{
    if (!offerToSaveChanges(session, view)) return;
    CPuzzleMakerDialog settings(session.puzzle().boardWidth, session.puzzle().boardHeight, &view);
    if (runModal(settings) != ID_OK) return;
    // Held in one copy, so that the seed named in the notice below is the one the maker was given.
    const MakerOptions options = settings.options();
    CPuzzleMakerProgress progress(options, &view);
    progress.exec();
    const MakerResult& result = progress.result();
    if (!result.made) {
        // A run may end with neither a puzzle nor an error; it then returns without a message. In
        // both cases the open puzzle stays.
        if (result.error) showMessage(&view, QString::fromStdString(makerErrorMessageJapanese(*result.error)));
        return;
    }
    // The first change to the session since the save question; each return above leaves it as it
    // was.
    session.made(result.made->puzzle);
    const QString notice =
        QStringLiteral("自動作成：%1（ｼｰﾄﾞ %2）").arg(levelText(result.made->level)).arg(options.seed);
    view.showUpdate(session.showNotice(notice.toStdString()));
}

bool offerToSaveChanges(PuzzleSession& session, CTavrolinView& view)
{
    if (!session.hasUnsavedWork()) return true;
    switch (askToSaveChanges(&view)) {
    // Choosing to save is not enough: onSave must succeed. A cancelled file name, a refused
    // replacement or a failed write gives false, and the caller must not go on to discard the
    // puzzle.
    case SaveAnswer::Save: return onSave(session, view);
    case SaveAnswer::Discard: return true;
    case SaveAnswer::Cancel: break;
    }
    return false;
}

// Does not ask about unsaved changes; a caller that may replace work has to do so first, as onLoad
// does.
bool openPuzzleFile(PuzzleSession& session, CTavrolinView& view, const QString& path)
{
    const LoadOutcome outcome = loadIntoView(session, view, path);
    if (!outcome.loaded) {
        reportFileFailure(view, QStringLiteral("ファイルを読み込めません。"), path, outcome.error);
    }
    return outcome.loaded;
}

void reportPrintFailure(QWidget* parent, PagePrinter::Outcome outcome)
{
    // Only a failure is reported, so callers can pass on whatever outcome they get without testing
    // it.
    if (outcome != PagePrinter::Outcome::Failed) return;
    showMessage(parent, QStringLiteral("印刷できませんでした。\nﾌﾟﾘﾝﾀの設定を確かめてください。"));
}
