% Ship placement puzzles as an answer-set program, for the side-by-side
% benchmark (bench/versus_clingo.cpp writes the facts of each puzzle):
%   width(W). height(H). fleet(L, N).   N ships of length L
%   column(X, N). row(Y, N).            the line numbers there are
%   given(X, Y, P).                     P: sea ship single top bottom left right middle
% An answer set is a solution; the answer sets are the solutions, one each.

x(1..W) :- width(W).
y(1..H) :- height(H).
dir(across; down).

% Every place a ship of the fleet fits: its length, first cell and direction.
fits(L, X, Y, across) :- fleet(L, N), N > 0, x(X), y(Y), width(W), X + L - 1 <= W.
fits(L, X, Y, down) :- fleet(L, N), N > 0, L > 1, x(X), y(Y), height(H), Y + L - 1 <= H.

{ place(L, X, Y, D) : fits(L, X, Y, D) }.
:- fleet(L, N), #count { X, Y, D : place(L, X, Y, D) } != N.

% Cell I (from 0) of a placement.
part(L, X, Y, across, I, X + I, Y) :- fits(L, X, Y, across), I = 0..L - 1.
part(L, X, Y, down, I, X, Y + I) :- fits(L, X, Y, down), I = 0..L - 1.
covers(L, X, Y, D, CX, CY) :- part(L, X, Y, D, _, CX, CY).
ship(CX, CY) :- place(L, X, Y, D), covers(L, X, Y, D, CX, CY).

% The halo: no ship cell next to a ship, not even at a corner, but its own.
% (Two different placements that overlap put a cell of one next to the other.)
near(L, X, Y, D, CX + DX, CY + DY) :- covers(L, X, Y, D, CX, CY), DX = -1..1, DY = -1..1,
    x(CX + DX), y(CY + DY), not covers(L, X, Y, D, CX + DX, CY + DY).
:- place(L, X, Y, D), near(L, X, Y, D, CX, CY), ship(CX, CY).

% The line numbers.
:- column(X, N), #count { Y : ship(X, Y) } != N.
:- row(Y, N), #count { X : ship(X, Y) } != N.

% The given cells, with the shape of each ship cell.
piece(X, Y, single) :- place(1, X, Y, across).
piece(X, Y, left) :- place(L, X, Y, across), L > 1.
piece(X + L - 1, Y, right) :- place(L, X, Y, across), L > 1.
piece(X, Y, top) :- place(L, X, Y, down).
piece(X, Y + L - 1, bottom) :- place(L, X, Y, down).
piece(CX, CY, middle) :- place(L, X, Y, D), part(L, X, Y, D, I, CX, CY), I > 0, I < L - 1.
:- given(X, Y, sea), ship(X, Y).
:- given(X, Y, ship), not ship(X, Y).
:- given(X, Y, P), P != sea, P != ship, not piece(X, Y, P).

#defined column/2.
#defined row/2.
#defined given/3.
#show ship/2.
