/*
 * Turns a deduction step into Japanese sentences. The helpers and the two contradiction functions
 * return parts without a closing 「。」; shortReason and longReason join these and close the
 * sentence. Each long form spells out only some kinds and passes the rest to its short form, so a
 * new kind needs its words there first. The text depends on the arguments alone; no state is kept.
 */
#include "play/step_words.h"

namespace {

std::string number(int value) { return std::to_string(value); }

// "この列" where a chain of marks names no single line.
std::string lineOrThis(Lines lines, int line)
{
    // 0 means no single line; the words then cover both directions and `lines` is not read.
    if (line == 0) return "列や行";
    return lineName(lines, line);
}

std::string assumption(bool sea) { return sea ? "海だとすると" : "船だとすると"; }

std::string direction(const ShipPlacement& placement) { return placement.horizontal ? "横" : "縦"; }

std::string shipOfLength(int length) { return "長さ" + number(length) + "の船"; }

// Without a recorded contradiction the clause still ends in a verb, so the caller's 。 or 、 fits
// either way.
std::string whyOrContradiction(const std::optional<Contradiction>& why)
{
    return why ? contradictionWords(*why) : "矛盾します";
}

std::string longWhyOrContradiction(const std::optional<Contradiction>& why)
{
    return why ? contradictionLongWords(*why) : "矛盾します";
}

std::string roomWords(int room)
{
    return room <= 0 ? "空いているマスがありません" : "空いているマスは" + number(room) + "つしかありません";
}

// For a trial that refuted its assumption: the cell is the opposite, so assumed sea gives 船. It
// does not fit TrialCompletes, where the assumption held.
std::string decidedPiece(const ExplainedStep& step)
{
    return step.source.assumedSea ? "船" : "海";
}

}  // namespace

std::string cellName(BoardCell cell) { return "（" + number(cell.x) + "列, " + number(cell.y) + "行）"; }

std::string lineName(Lines lines, int line) { return number(line) + (lines == Lines::Columns ? "列" : "行"); }

std::string pieceWords(Piece piece)
{
    switch (piece) {
    case PIECE_SINGLE: return "一マスの船";
    case PIECE_TOP: return "船の上端";
    case PIECE_BOTTOM: return "船の下端";
    case PIECE_LEFT: return "船の左端";
    case PIECE_RIGHT: return "船の右端";
    case PIECE_MIDDLE: return "船の中央";
    case PIECE_SEA: return "海";
    // Every value not listed above reads as a ship, so a cell must be decided before it is named
    // here.
    default: return "船";
    }
}

std::string contradictionWords(const Contradiction& why)
{
    switch (why.kind) {
    case ContradictionKind::OverNumber: return lineName(why.lines, why.line) + "の数（" + number(why.number) + "）を超えます";
    case ContradictionKind::UnderNumber: return lineName(why.lines, why.line) + "の船が数に足りません";
    case ContradictionKind::UnnumberedFull: return lineName(why.lines, why.line) + "にはもう船が入りません";
    case ContradictionKind::LineSums:
        return std::string(why.lines == Lines::Columns ? "どの列" : "どの行") + "に入る船を合わせても残りの船に足りません";
    case ContradictionKind::BoardShort: return "残りのマスに船が入りきりません";
    case ContradictionKind::SeaAndShip: return cellName(why.cell) + "が船と海の両方になります";
    case ContradictionKind::ShipTooLong: return cellName(why.cell) + "の船が長くなりすぎます";
    case ContradictionKind::BrokenShape: return cellName(why.cell) + "の駒が船の形になりません";
    case ContradictionKind::TooManyShips:
        // A length of 0 names no single length. With length 3 and number 2 the clause is
        // 長さ3の船が2隻より多くなります.
        return why.length > 0 ? shipOfLength(why.length) + "が" + number(why.number) + "隻より多くなります"
                              : "長い船が艦隊より多くなります";
    case ContradictionKind::ShipsMissing: return "盤が埋まっても艦隊がそろいません";
    case ContradictionKind::NoRoom: return "長さ" + number(why.length) + "以上の船の入る場所が足りません";
    }
    // The switch has no default, so a compiler can warn about a kind without words; a value
    // outside the list still gets a complete clause.
    return "矛盾します";
}

// `number` changes its meaning with the kind: cells still needed for UnderNumber and BoardShort,
// ships still needed for NoRoom, but the line's own number for OverNumber. UnderNumber in column 3
// with number 2 and room 1 gives 3列には船があと2マス要りますが、空いているマスは1つしかありません.
std::string contradictionLongWords(const Contradiction& why)
{
    switch (why.kind) {
    case ContradictionKind::UnderNumber:
        return lineName(why.lines, why.line) + "には船があと" + number(why.number) + "マス要りますが、" + roomWords(why.room);
    case ContradictionKind::BoardShort:
        return "船があと" + number(why.number) + "マス要りますが、" + roomWords(why.room);
    case ContradictionKind::SeaAndShip:
        return cellName(why.cell) + "が船と海の両方になります（船どうしはななめにも接しません）";
    case ContradictionKind::NoRoom:
        return "長さ" + number(why.length) + "以上の船があと" + number(why.number) + "隻要りますが、入る場所が足りません";
    default: return contradictionWords(why);
    }
}

std::string shortReason(const ExplainedStep& step)
{
    const CellReason& reason = step.reason;
    const DeductionStep& source = step.source;
    switch (reason.kind) {
    case StepReason::AroundShip: return cellName(reason.about) + "の船のまわり（ななめも）は海です。";
    case StepReason::ShipGoesOn: return cellName(reason.about) + "の駒の先には船が続きます。";
    case StepReason::FleetFound: return "船はすべて見つかっています。残りはすべて海です。";
    case StepReason::LineSatisfied: return lineOrThis(reason.lines, reason.line) + "の数はもう満たされています。";
    case StepReason::LineFull: return lineOrThis(reason.lines, reason.line) + "にはもう船が入りません。";
    case StepReason::AllShipsPlaced: return "残りのマスはすべて船です。";
    case StepReason::LineNeedsAll: return lineOrThis(reason.lines, reason.line) + "の数には残りのマスがすべて必要です。";
    case StepReason::OneSpareCell: return lineOrThis(reason.lines, reason.line) + "で海になるマスはあと一つだけです。";
    case StepReason::MiddleDirection:
        // An x of 0 means that no cell is named.
        return reason.about.x == 0 ? "船の中央の向きが決まります。" : cellName(reason.about) + "の船の中央の向きが決まります。";
    case StepReason::FleetSlots:
        return reason.length > 1 ? shipOfLength(reason.length) + "が入る場所はここしかありません。"
                                 : "残りの長い船が入る場所はここしかありません。";
    case StepReason::ShipShape: return "まわりから船の形が決まります。";
    case StepReason::SeaTrial:
    case StepReason::ShipTrial: return assumption(source.assumedSea) + whyOrContradiction(source.why) + "。";
    case StepReason::TrialCompletes: return "船だとすると最後まで矛盾なく埋まります。";
    case StepReason::PairTrial:
        return assumption(source.assumedSea) + cellName(source.other) + "が海にも船にもなれません。";
    case StepReason::LineBound:
        return "数のない" + lineName(reason.lines, reason.line) + "の船は多くても" + number(source.bound) + "マスです。";
    case StepReason::PlacementCovers: return shipOfLength(reason.length) + "の置き方はどれもここを通ります。";
    case StepReason::PlacementCompletes:
        return shipOfLength(source.placement.length) + "を" + cellName(source.placement.first) + "から" +
               direction(source.placement) + "に置くと最後まで矛盾なく埋まります。";
    // Leaves the switch for the closing sentence, which says that the fact comes from exhaustive
    // search and not from deduction.
    case StepReason::FullSearch: break;
    }
    return "推理では決まりませんが、全探索で確かめた推測によらない事実です。";
}

std::string longReason(const ExplainedStep& step)
{
    const DeductionStep& source = step.source;
    const std::string trialCell = cellName(source.cell);
    switch (step.reason.kind) {
    case StepReason::SeaTrial:
    case StepReason::ShipTrial:
        return trialCell + "が" + assumption(source.assumedSea) + "、" + longWhyOrContradiction(source.why) + "。だから" +
               trialCell + "は" + decidedPiece(step) + "です。";
    case StepReason::PairTrial:
        // The two contradictions are not interchangeable: `why` belongs to the other cell as sea,
        // `whyOther` to the same cell as ship.
        return trialCell + "が" + assumption(source.assumedSea) + "、" + cellName(source.other) + "は、海なら" +
               longWhyOrContradiction(source.why) + "、船なら" + longWhyOrContradiction(source.whyOther) +
               "。どちらにもなれないので、" + trialCell + "は" + decidedPiece(step) + "です。";
    case StepReason::TrialCompletes:
        // Ship is chosen here, not forced: sea gave no contradiction either, so the text concludes
        // with そこで where the refuted trials say だから.
        return trialCell + "は、海だとしても矛盾が見つからず、船だとすると最後まで矛盾なく埋まります。そこで船とします。";
    case StepReason::LineBound:
        // The refuted trial is one cell above the bound: with a bound of 3, assuming 4 cells
        // fails, so at most 3 remain.
        return "数のない" + lineName(source.lines, source.line) + "に船が" + number(source.bound + 1) + "マス入るとすると、" +
               longWhyOrContradiction(source.why) + "。だから" + lineName(source.lines, source.line) + "の船は多くても" +
               number(source.bound) + "マスです。";
    case StepReason::PlacementCovers:
        return shipOfLength(step.reason.length) + "は残り一隻です。置き方" + number(source.placementsTried) +
               "通りを試すと、矛盾しない" + number(source.placementsSurvived) +
               "通りはどれもここを通ります。だからここは船です。";
    case StepReason::PlacementCompletes: {
        // placementsTried counts the completing placement too, and so does placementsSurvived.
        // With 4 tried and 1 survived, earlier and failed are both 3, so all earlier ones
        // contradicted; with 2 survived, failed is 2 and the text must admit that some stayed
        // undecided.
        const int earlier = source.placementsTried - 1;
        const int failed = source.placementsTried - source.placementsSurvived;
        const std::string placed = cellName(source.placement.first) + "から" + direction(source.placement) +
                                   "に置くと最後まで矛盾なく埋まります。";
        if (earlier == 0) return shipOfLength(source.placement.length) + "の最初の置き方、" + placed;
        const std::string before = failed == earlier ? "それより前の" + number(earlier) + "通りはどれも矛盾し、"
                                                     : "それより前の" + number(earlier) + "通りは矛盾するか最後まで決まらず、";
        return shipOfLength(source.placement.length) + "の置き方を順に試すと、" + before + placed;
    }
    default: return shortReason(step);
    }
}
