// Rules of the practice table: Jacks or Better (9/6 unless the page names another pay
// table), seeded shuffle, payouts.
// The in-process model (practice/cpp/game.cpp) follows the same rules step for step.
//
// Cards are numbers 0..51: rank = card % 13 (0 is a two ... 12 an ace),
// suit = floor(card / 13) (0 clubs, 1 spades, 2 hearts, 3 diamonds).
//
// Generator: a 32-bit linear congruential generator,
//   state = (state * 1664525 + 1013904223) mod 2^32,  draw = state >>> 8  (24 bits),
// seeded with the `seed` parameter (taken modulo 2^32).
// Shuffle, once per hand, of the fresh deck 0..51 in that order (Fisher-Yates):
//   for i = 51 down to 1: j = draw % (i + 1); swap deck[i] and deck[j].
// The deal is deck[0..4]; the draw replaces the cards not held, left to right,
// with deck[5], deck[6], ...
"use strict";

var Practice = window.Practice || {};
window.Practice = Practice;

Practice.RANK_CHARS = "23456789TJQKA";
Practice.SUIT_CHARS = "CSHD";
Practice.CATEGORIES = ["ROYAL FLUSH", "STRAIGHT FLUSH", "FOUR OF A KIND", "FULL HOUSE", "FLUSH",
                       "STRAIGHT", "THREE OF A KIND", "TWO PAIR", "JACKS OR BETTER"];
// Pays per coin, in CATEGORIES order; the royal flush's figure is its pay with five coins
// bet, below five it pays ROYAL_PAY_BELOW_MAX per coin on every table.
Practice.PAY_TABLES = {
  "9-6": [800, 50, 25, 9, 6, 4, 3, 2, 1],
  "9-5": [800, 50, 25, 9, 5, 4, 3, 2, 1],
  "8-6": [800, 50, 25, 8, 6, 4, 3, 2, 1],
  "8-5": [800, 50, 25, 8, 5, 4, 3, 2, 1],
  "7-5": [800, 50, 25, 7, 5, 4, 3, 2, 1],
  "6-5": [800, 50, 25, 6, 5, 4, 3, 2, 1]
};
Practice.PAY_RETURNS = { "9-6": "99.54", "9-5": "98.45", "8-6": "98.39", "8-5": "97.30", "7-5": "96.15",
                         "6-5": "95.00" };  // with optimal play, percent
Practice.PAYS = Practice.PAY_TABLES["9-6"];  // the table the art pictures
Practice.ROYAL_PAY_BELOW_MAX = 250;
Practice.MAX_PAY = 10000;
Practice.START_TOKENS = 1000;
Practice.MAX_BET = 5;

Practice.cardCode = function (card) {
  return Practice.RANK_CHARS[card % 13] + Practice.SUIT_CHARS[Math.floor(card / 13)];
};

Practice.Generator = function (seed) {
  this.state = seed >>> 0;
};
Practice.Generator.prototype.next = function () {
  this.state = (Math.imul(this.state, 1664525) + 1013904223) >>> 0;
  return this.state >>> 8;
};

Practice.shuffledDeck = function (generator) {
  var deck = [];
  for (var c = 0; c < 52; c++) deck.push(c);
  for (var i = 51; i >= 1; i--) {
    var j = generator.next() % (i + 1);
    var t = deck[i]; deck[i] = deck[j]; deck[j] = t;
  }
  return deck;
};

// The pays a `pay` parameter names: a table's name ("8-5") or nine whole numbers 0..MAX_PAY
// separated by commas, royal flush first; 9/6 for anything else.
Practice.payTable = function (text) {
  if (text !== null && Object.prototype.hasOwnProperty.call(Practice.PAY_TABLES, text)) {
    return Practice.PAY_TABLES[text];
  }
  var fields = text === null ? [] : text.split(",");
  var pays = fields.map(function (f) { return /^\s*\d{1,5}\s*$/.test(f) ? parseInt(f, 10) : -1; });
  var good = pays.length === 9 && pays.every(function (p) { return p >= 0 && p <= Practice.MAX_PAY; });
  return good ? pays : Practice.PAYS;
};

// The two lines naming the pay table in the right column, over the pictured "9/6 FULL PAY" and
// "99.54% RETURN"; null for 9/6 itself.
Practice.payLabels = function (pays) {
  var names = Object.keys(Practice.PAY_TABLES);
  for (var i = 0; i < names.length; i++) {
    if (Practice.PAY_TABLES[names[i]].join() !== pays.join()) continue;
    if (names[i] === "9-6") return null;
    return [names[i].replace("-", "/") + " PAY TABLE", Practice.PAY_RETURNS[names[i]] + "% RETURN"];
  }
  return ["CUSTOM PAY TABLE", ""];
};

// Index into CATEGORIES, or -1 when the hand pays nothing.
Practice.category = function (cards) {
  var counts = new Array(13).fill(0);
  var flush = true;
  for (var k = 0; k < 5; k++) {
    counts[cards[k] % 13]++;
    if (Math.floor(cards[k] / 13) !== Math.floor(cards[0] / 13)) flush = false;
  }
  var groups = counts.filter(function (n) { return n > 0; }).sort(function (a, b) { return b - a; });
  var ranks = [];
  for (var r = 12; r >= 0; r--) if (counts[r]) ranks.push(r);
  var straight = groups.length === 5 &&
      (ranks[0] - ranks[4] === 4 || (ranks[0] === 12 && ranks[1] === 3));
  if (straight && flush) return ranks[4] === 8 ? 0 : 1;
  if (groups[0] === 4) return 2;
  if (groups[0] === 3 && groups[1] === 2) return 3;
  if (flush) return 4;
  if (straight) return 5;
  if (groups[0] === 3) return 6;
  if (groups[0] === 2 && groups[1] === 2) return 7;
  if (groups[0] === 2) {
    for (var high = 9; high <= 12; high++) if (counts[high] === 2) return 8;
  }
  return -1;
};

Practice.payout = function (category, bet, pays) {
  if (category < 0) return 0;
  if (category === 0 && bet !== Practice.MAX_BET) return Practice.ROYAL_PAY_BELOW_MAX * bet;
  return pays[category] * bet;
};

// The game: phases "betting" and "hold". `onHandFinished(record)` gets the log record;
// `pays` (PAY_TABLES) is 9/6 when not given.
Practice.Game = function (seed, onHandFinished, pays) {
  this.seed = seed >>> 0;
  this.pays = pays || Practice.PAYS;
  this.generator = new Practice.Generator(seed);
  this.onHandFinished = onHandFinished || function () {};
  this.phase = "betting";
  this.bet = 1;
  this.tokens = Practice.START_TOKENS;
  this.cards = null;            // null until the first deal: card backs
  this.held = [false, false, false, false, false];
  this.dealt = null;
  this.deck = null;
  this.nextCard = 5;
  this.hands = 0;               // finished hands
  this.lastWin = 0;
  this.lastCategory = -1;
  this.dealtCategory = -1;
};

Practice.Game.prototype.betOne = function () {
  if (this.phase !== "betting") return;
  this.bet = this.bet % Practice.MAX_BET + 1;
};

Practice.Game.prototype.betMax = function () {
  if (this.phase !== "betting") return;
  this.bet = Practice.MAX_BET;
  this.deal();
};

Practice.Game.prototype.canDeal = function () {
  return this.tokens >= this.bet;
};

Practice.Game.prototype.dealOrDraw = function () {
  if (this.phase === "betting") this.deal(); else this.draw();
};

Practice.Game.prototype.deal = function () {
  if (this.phase !== "betting" || !this.canDeal()) return;
  this.tokens -= this.bet;
  this.deck = Practice.shuffledDeck(this.generator);
  this.cards = this.deck.slice(0, 5);
  this.dealt = this.cards.slice();
  this.nextCard = 5;
  this.held = [false, false, false, false, false];
  this.dealtCategory = Practice.category(this.cards);
  this.phase = "hold";
};

Practice.Game.prototype.toggleHold = function (i) {
  if (this.phase !== "hold") return;
  this.held[i] = !this.held[i];
};

Practice.Game.prototype.draw = function () {
  if (this.phase !== "hold") return;
  var heldPositions = [];
  for (var i = 0; i < 5; i++) {
    if (this.held[i]) heldPositions.push(i); else this.cards[i] = this.deck[this.nextCard++];
  }
  this.lastCategory = Practice.category(this.cards);
  this.lastWin = Practice.payout(this.lastCategory, this.bet, this.pays);
  this.tokens += this.lastWin;
  this.hands += 1;
  this.held = [false, false, false, false, false];
  this.phase = "betting";
  this.onHandFinished({
    hand: this.hands,
    dealt: this.dealt.map(Practice.cardCode),
    held: heldPositions,
    final: this.cards.map(Practice.cardCode),
    bet: this.bet,
    win: this.lastWin,
    tokens: this.tokens
  });
};
