/*
 * Keeps the board's keys in one table, which boardKeyAction searches and the key help reads. The
 * help texts are written by hand beside the bindings, so a changed key needs its text changed too.
 */
#include "view/board_key_table.h"

#include "model/piece_codes.h"

namespace {

// The digits 1 to 7 choose the pieces and the sea, in the palette's order.
std::vector<BoardKeyBinding> digitKeys()
{
    std::vector<BoardKeyBinding> digits;
    for (int item = ITEM_FIRST_PIECE; item <= ITEM_SEA; ++item) {
        // Qt numbers the digit keys consecutively, so Key_0 + 3 is Key_3; this holds only for
        // items up to 9.
        digits.push_back({Qt::Key(Qt::Key_0 + item), PaletteItemKey{item}});
    }
    return digits;
}

}  // namespace

const std::vector<BoardKeyGroup>& boardKeyGroups()
{
    // Built at the first call and kept until the program ends, so the pointers boardKeyAction
    // hands out stay valid.
    static const std::vector<BoardKeyGroup> GROUPS = {
        {{{Qt::Key_Up, BoardKey::Up}, {Qt::Key_Down, BoardKey::Down},
          {Qt::Key_Left, BoardKey::Left}, {Qt::Key_Right, BoardKey::Right}},
         "矢印キー", "フィールドのカーソルを動かします．"},
        {{{Qt::Key_Space, BoardKey::Place}, {Qt::Key_Return, BoardKey::Place}, {Qt::Key_Enter, BoardKey::Place}},
         "スペース，Enter", "カーソルの升に選んだ船，海をセットします．"},
        {{{Qt::Key_Delete, BoardKey::Clear}, {Qt::Key_Backspace, BoardKey::Clear}},
         "Delete，BackSpace", "カーソルの升の船，海をクリアします．"},
        {digitKeys(), "１～７", "セットする船，海を選択します．"},
        {{{Qt::Key_PageUp, BoardKey::PreviousItem}, {Qt::Key_PageDown, BoardKey::NextItem}},
         "PageUp，PageDown", "数字バーの選択を前後に移します．"},
    };
    return GROUPS;
}

const BoardKeyAction* boardKeyAction(int qtKey)
{
    for (const BoardKeyGroup& group : boardKeyGroups()) {
        for (const BoardKeyBinding& binding : group.bindings) {
            if (binding.qtKey == qtKey) return &binding.action;
        }
    }
    return nullptr;
}
