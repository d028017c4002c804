/*
 * Describes the main window's commands in one table, which ties each number to its menu place,
 * text, shortcut, action and line of key help. Some entries end with functions that tell whether
 * the command can be used now or whether its option is on. The actions capture nothing: they reach
 * the session, view and printer through the window passed in, so the table holds no state of a
 * window. The functions at the end hand out the table, look up a command by number, and build the
 * menu texts and key help from the same entries, which keeps these in step.
 */
#include "app/window_commands.h"

#include <algorithm>
#include <vector>

#include "app/commands.h"
#include "app/dialogs.h"
#include "app/main_frame.h"
#include "app/platform.h"
#include "app/tavrolin_app.h"
#include "app/view_commands.h"
#include "view/board_key_table.h"
#include "view/tavrolin_view.h"

namespace {

// Runs a dialog that only shows something: it needs no data but its parent, and the result of
// runModal is dropped because nothing depends on it.
template <typename Dialog>
void showDialog(QWidget* mainWindow)
{
    Dialog dialog(mainWindow);
    runModal(dialog);
}

QKeySequence ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

// Has to stand above WINDOW_COMMANDS, which uses it: objects in one source file are initialised in
// the order of their definitions.
const QKeySequence NO_SHORTCUT;
// Place 0 marks a command without a line in the key help; keyHelpLines leaves it out. The places
// of described commands start at 1.
const KeyHelp NO_KEY_HELP{0, nullptr};

// Called only when a print command runs, so that building the menus from the table does not
// already create the printer.
PagePrinter& printerOf(CMainFrame& window) { return window.app().printer(); }

// Number, menu, separator, text, shortcut; what it does; key-help line.
const WindowCommand WINDOW_COMMANDS[] = {
    {CMD_LOAD, MenuPlace::File, Separator::None, "ﾃﾞｰﾀ読込(&O)", ctrl(Qt::Key_O),
     [](CMainFrame& window) { onLoad(window.session(), *window.view()); },
     NO_KEY_HELP},
    {CMD_SAVE, MenuPlace::File, Separator::None, "ﾃﾞｰﾀ保存(&S)", ctrl(Qt::Key_S),
     [](CMainFrame& window) { onSave(window.session(), *window.view()); },
     NO_KEY_HELP},
    {CMD_EXPORT_TEXT, MenuPlace::File, Separator::None, "ﾃｷｽﾄﾌｧｲﾙに出力(&T)", NO_SHORTCUT,
     [](CMainFrame& window) { onExportText(window.session(), *window.view()); },
     NO_KEY_HELP},
    {CMD_PRINT, MenuPlace::File, Separator::Before, "印刷(&P)...", ctrl(Qt::Key_P),
     [](CMainFrame& window) {
         CTavrolinView& view = *window.view();
         // The print runs to its end first; its outcome then goes to reportPrintFailure, which
         // stays silent unless the print failed.
         reportPrintFailure(&view, printerOf(window).printWithDialog(&view, window.session().puzzle()));
     },
     NO_KEY_HELP},
    {CMD_PRINT_DIRECT, MenuPlace::None, Separator::None, nullptr, NO_SHORTCUT,
     [](CMainFrame& window) {
         CTavrolinView& view = *window.view();
         // Prints without the dialog. This entry has no menu place, text or shortcut, so what
         // identifies it is its number.
         reportPrintFailure(&view, printerOf(window).printDirect(window.session().puzzle()));
     },
     NO_KEY_HELP},
    {CMD_PRINT_PREVIEW, MenuPlace::File, Separator::None, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", NO_SHORTCUT,
     [](CMainFrame& window) { printerOf(window).preview(window.view(), window.session().puzzle()); },
     NO_KEY_HELP},
    {CMD_PRINT_SETUP, MenuPlace::File, Separator::None, "ﾌﾟﾘﾝﾀの設定(&R)...", NO_SHORTCUT,
     [](CMainFrame& window) { printerOf(window).setup(&window); },
     NO_KEY_HELP},
    {CMD_EXIT, MenuPlace::File, Separator::Before, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", NO_SHORTCUT,
     [](CMainFrame& window) { onExit(window); },
     NO_KEY_HELP},
    {CMD_IMPORT_TEXT_PUZZLE, MenuPlace::File, Separator::Before, "読み込み（テキスト）(&I)", NO_SHORTCUT,
     [](CMainFrame& window) { onImportTextPuzzle(window.session(), *window.view()); },
     NO_KEY_HELP},
    {CMD_EXPORT_TEXT_PUZZLE, MenuPlace::File, Separator::None, "書き出し（テキスト）(&E)", NO_SHORTCUT,
     [](CMainFrame& window) { onExportTextPuzzle(window.session(), *window.view()); },
     NO_KEY_HELP},

    {CMD_CHANGE_SIZE, MenuPlace::Bar, Separator::None, "ｻｲｽﾞ変更(&W)", NO_SHORTCUT,
     [](CMainFrame& window) { onChangeSize(window.session(), *window.view()); },
     NO_KEY_HELP},

    {CMD_RULES, MenuPlace::Help, Separator::None, "ルール説明(&R)", NO_SHORTCUT,
     [](CMainFrame& window) { showDialog<CRulesDialog>(&window); },
     NO_KEY_HELP},
    {CMD_HELP_CREATE, MenuPlace::Help, Separator::Before, "操作方法（作成時）(&Q)", NO_SHORTCUT,
     [](CMainFrame& window) { showDialog<CCreateHelpDialog>(&window); },
     NO_KEY_HELP},
    {CMD_HELP_SOLVE, MenuPlace::Help, Separator::None, "操作方法（解答時）(&A)", NO_SHORTCUT,
     [](CMainFrame& window) { showDialog<CSolveHelpDialog>(&window); },
     NO_KEY_HELP},
    {CMD_ABOUT, MenuPlace::Help, Separator::Before, "ﾊﾞｰｼﾞｮﾝ情報 (&V)", NO_SHORTCUT,
     [](CMainFrame& window) { showDialog<CAboutDialog>(&window); },
     NO_KEY_HELP},
    {CMD_HELP_CURRENT_MODE, MenuPlace::Help, Separator::Before, "今のﾓｰﾄﾞの操作方法(&M)", QKeySequence(Qt::Key_F1),
     [](CMainFrame& window) {
         // The mode is read when the command runs, so the same key follows each change of mode.
         // Whatever is not MODE_CREATE gets the help for solving.
         if (window.session().puzzle().editMode == MODE_CREATE) {
             showDialog<CCreateHelpDialog>(&window);
         } else {
             showDialog<CSolveHelpDialog>(&window);
         }
     },
     {4, "今のモードの操作方法を表示します．"}},
    {CMD_HELP_KEYS, MenuPlace::Help, Separator::None, "ｷｰﾎﾞｰﾄﾞ操作(&K)", NO_SHORTCUT,
     [](CMainFrame& window) { showDialog<CKeysHelpDialog>(&window); },
     NO_KEY_HELP},

    {CMD_UNDO, MenuPlace::Edit, Separator::None, "元に戻す(&U)", ctrl(Qt::Key_Z),
     [](CMainFrame& window) { window.view()->showUpdate(window.session().undo()); },
     {1, "元に戻します．"},
     [](const CMainFrame& window) { return window.session().canUndo(); }},

    {CMD_MAKE_PUZZLE, MenuPlace::Tools, Separator::None, "問題の自動作成(&G)...", ctrl(Qt::Key_G),
     [](CMainFrame& window) { onMakePuzzle(window.session(), *window.view()); },
     {8, "問題を自動で作成します．"}},
    {CMD_CHECK_SOLUTIONS, MenuPlace::Tools, Separator::None, "解の数を調べる(&C)...", ctrl(Qt::Key_K),
     [](CMainFrame& window) { onCheckSolutions(window.session(), *window.view()); },
     {7, "問題の解の数を調べます．"}},
    {CMD_HINT, MenuPlace::Tools, Separator::Before, "ﾋﾝﾄ(&H)", ctrl(Qt::Key_H),
     [](CMainFrame& window) { window.view()->showUpdate(window.session().hint()); },
     {5, "ヒントを表示します．もう一度で駒を置きます．"}},
    {CMD_CHECK_MISTAKES, MenuPlace::Tools, Separator::None, "間違いﾁｪｯｸ(&M)", ctrl(Qt::Key_M),
     [](CMainFrame& window) { window.view()->showUpdate(window.session().checkMistakes()); },
     {6, "間違っている駒を赤で示します．"}},
    {CMD_EXPLAIN, MenuPlace::Tools, Separator::None, "解き方を見る(&E)...", ctrl(Qt::Key_E),
     [](CMainFrame& window) { onExplain(window.session(), *window.view()); },
     {9, "解き方を一手ずつ表示します．"}},
    {CMD_RATE, MenuPlace::Tools, Separator::None, "難易度を調べる(&D)...", ctrl(Qt::Key_D),
     [](CMainFrame& window) { onRate(window.session(), *window.view()); },
     {10, "問題の難易度を調べます．"}},

    {CMD_REDO, MenuPlace::Edit, Separator::None, "やり直し(&R)", ctrl(Qt::Key_Y),
     [](CMainFrame& window) { window.view()->showUpdate(window.session().redo()); },
     {2, "元に戻したことをやり直します．"},
     [](const CMainFrame& window) { return window.session().canRedo(); }},
    {CMD_FILL_FINISHED_LINES, MenuPlace::Edit, Separator::Before, "数字に達した線を海で埋める(&L)", ctrl(Qt::Key_L),
     [](CMainFrame& window) { window.view()->showUpdate(window.session().fillFinishedLines()); },
     {3, "数字に達した線の残りの升を海にします．"},
     [](const CMainFrame& window) { return window.session().puzzle().editMode != MODE_CREATE; }},

    {CMD_SHOW_LINE_PROGRESS, MenuPlace::View, Separator::None, "線の数字の達成を色で示す(&N)", NO_SHORTCUT,
     [](CMainFrame& window) { window.toggleDisplayOption(&DisplayOptions::lineProgress); },
     NO_KEY_HELP,
     nullptr,
     [](const CMainFrame& window) { return window.view()->displayOptions().lineProgress; }},
    {CMD_SHOW_PLACED_FLEET, MenuPlace::View, Separator::None, "置いた船の数を示す(&F)", NO_SHORTCUT,
     [](CMainFrame& window) { window.toggleDisplayOption(&DisplayOptions::placedFleet); },
     NO_KEY_HELP,
     nullptr,
     [](const CMainFrame& window) { return window.view()->displayOptions().placedFleet; }},
};

// Each menu place named in the command table, apart from None, has its entry here; a new place
// needs one too. Bar has no title of its own, and only File carries a third text, the title for
// the recently used files.
const MenuTitle MENU_BAR[] = {
    {MenuPlace::File, "ﾌｧｲﾙ(&F)", "最近使ったﾌｧｲﾙ(&F)"},
    {MenuPlace::Bar, nullptr, nullptr},
    {MenuPlace::Help, "ﾍﾙﾌﾟ(&H)", nullptr},
    {MenuPlace::Edit, "編集(&E)", nullptr},
    {MenuPlace::Tools, "ﾂｰﾙ(&T)", nullptr},
    {MenuPlace::View, "表示(&V)", nullptr},
};

// As the menus and the key help write a shortcut, on every platform.
QString shortcutText(const QKeySequence& shortcut) { return shortcut.toString(QKeySequence::PortableText); }

// The keys fill a column 18 half-width places wide (ASCII takes one place,
// the full-width characters of the key names two), padded with full-width
// spaces and a half-width one where one place is left, so that the
// descriptions line up in the dialog's font.
QString keyHelpLine(const QString& keys, const char* does)
{
    constexpr int KEY_COLUMN = 18;
    int width = 0;
    // Whatever lies outside ASCII counts as two places, so a key name in half-width katakana would
    // come out misaligned.
    for (const QChar c : keys) width += c.unicode() < 0x80 ? 1 : 2;
    QString line = keys;
    // "Ctrl+Z" is 6 places wide and gets six full-width spaces, which makes 18. A name of 7 gets
    // five, reaching 17, and then the half-width one. A name of 18 or more gets no padding, and
    // its description starts further right.
    for (; width + 2 <= KEY_COLUMN; width += 2) line += QChar(0x3000);
    if (width < KEY_COLUMN) line += QLatin1Char(' ');
    return line + QStringLiteral("：") + QString::fromUtf8(does);
}

}  // namespace

// The span points into the table itself, which lasts as long as the program. The table is filled
// at run time because of its key sequences, so other files' static initialisers must not rely on
// it.
std::span<const WindowCommand> windowCommands() { return WINDOW_COMMANDS; }

std::span<const MenuTitle> menuBarMenus() { return MENU_BAR; }

const WindowCommand* findWindowCommand(int id)
{
    const auto found = std::ranges::find(WINDOW_COMMANDS, id, &WindowCommand::id);
    // A number that is not in the table gives nullptr, which the caller has to test for. Otherwise
    // the pointer leads into the table and is not the caller's to delete.
    return found == std::end(WINDOW_COMMANDS) ? nullptr : &*found;
}

QString menuItemText(const WindowCommand& command)
{
    // The text may be null, as it is for CMD_PRINT_DIRECT; fromUtf8 turns that into an empty
    // string.
    const QString text = QString::fromUtf8(command.text);
    // Qt menus set what follows a tab apart in the shortcut column, so loading reads "ﾃﾞｰﾀ読込(&O)",
    // a tab, then "Ctrl+O". Without a shortcut the tab is left out too.
    return command.shortcut.isEmpty() ? text : text + '\t' + shortcutText(command.shortcut);
}

QStringList keyHelpLines()
{
    QStringList lines;
    // The board's keys come first, in the order of their own table; the window's commands follow
    // them.
    for (const BoardKeyGroup& group : boardKeyGroups()) {
        lines += keyHelpLine(QString::fromUtf8(group.keyNames), group.does);
    }
    // Pointers into the constant table, so that sorting rearranges this list alone and the menu
    // order stays as it is.
    std::vector<const WindowCommand*> described;
    for (const WindowCommand& command : WINDOW_COMMANDS) {
        if (command.keyHelp.place != 0) described.push_back(&command);
    }
    // The places decide the order here, not the table, where F1 with place 4 stands before undo
    // with place 1. This sort does not keep equal places in a fixed order, so each number may be
    // used only once; they now run from 1 to 10.
    std::ranges::sort(described, {}, [](const WindowCommand* command) { return command->keyHelp.place; });
    for (const WindowCommand* command : described) {
        // A command with a key-help place also needs a shortcut, or its line would begin with an
        // empty key column.
        lines += keyHelpLine(shortcutText(command->shortcut), command->keyHelp.does);
    }
    return lines;
}
