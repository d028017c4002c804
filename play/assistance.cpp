/*
 * Runs the hint and mistake-check commands and leaves marks and a notice in Assistance. Both drop
 * the old marks first, except when a hint still current is placed, and both pass the same analysis
 * cache to the search.
 */
#include "play/assistance.h"

namespace {

const char* const ONLY_WHEN_SOLVING = "ヒントと間違いチェックは解答モードで使えます。";

}  // namespace

void Assistance::clearMarks(const PuzzleState& state)
{
    // The copy of the cells is what current() compares with later, so any change to a cell makes
    // the hint stale.
    board = state.cells;
    wrong.clear();
    hintShown = false;
    hint = Hint();
    notice.clear();
}

AssistOutcome requestHint(PuzzleState& state, Assistance& assistance)
{
    AssistOutcome outcome;
    // placeHint changes the board, so it must come last in the test. If it fails, a new hint is
    // sought below.
    if (assistance.hintShown && assistance.current(state) && placeHint(state, assistance.hint)) {
        outcome.placed = true;
        // Cleared after the placing, so the copy is of the new board.
        assistance.clearMarks(state);
        return outcome;
    }
    assistance.clearMarks(state);
    if (state.editMode == MODE_CREATE) {
        assistance.notice = ONLY_WHEN_SOLVING;
        return outcome;
    }
    assistance.hint = findHint(state, &assistance.analysis);
    assistance.notice = hintText(assistance.hint);
    if (assistance.hint.kind == Hint::WrongPieces) assistance.wrong = assistance.hint.wrong;
    // Wrong pieces are marked but never placed by repeating the command.
    assistance.hintShown = assistance.hint.kind == Hint::Cell;
    return outcome;
}

void requestMistakeCheck(const PuzzleState& state, Assistance& assistance)
{
    assistance.clearMarks(state);
    if (state.editMode == MODE_CREATE) {
        assistance.notice = ONLY_WHEN_SOLVING;
        return;
    }
    const MistakeCheck check = findMistakes(state, &assistance.analysis);
    switch (check.outcome) {
    case MistakeCheck::NoSolution: assistance.notice = "この問題には解がありません。"; return;
    case MistakeCheck::Checked: break;
    }
    assistance.wrong = check.wrong;
    assistance.notice = check.wrong.empty()
                            ? "間違っている駒はありません。"
                            : "間違っている駒が" + std::to_string(check.wrong.size()) + "個あります（赤で示します）。";
}
