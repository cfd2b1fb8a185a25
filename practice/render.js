// Builds a frame of the practice table as a list of copies from the art, and paints it.
// practice/cpp/renderer.cpp builds the same list from the same layout.
"use strict";

var Practice = window.Practice || {};
window.Practice = Practice;

// Thousands separated by commas: 1234567 -> "1,234,567".
Practice.groupThousands = function (n) {
  var s = String(n);
  var out = "";
  for (var i = 0; i < s.length; i++) {
    if (i > 0 && (s.length - i) % 3 === 0) out += ",";
    out += s[i];
  }
  return out;
};

// The line under the cards: {place: "message"|"banner", text} or null.
Practice.statusLine = function (game) {
  if (game.phase === "hold") {
    if (game.dealtCategory >= 0) return { place: "banner", text: Practice.CATEGORIES[game.dealtCategory] };
    return { place: "message", text: "CLICK CARDS TO HOLD, THEN PRESS DRAW" };
  }
  if (!game.canDeal()) {
    return { place: "message", text: game.tokens === 0 ? "OUT OF TOKENS - RELOAD TO PLAY AGAIN"
                                                       : "NOT ENOUGH TOKENS - PRESS BET ONE" };
  }
  if (game.hands === 0) return { place: "message", text: "PRESS DEAL OR BET MAX TO PLAY" };
  if (game.lastWin > 0) {
    return { place: "banner", text: Practice.CATEGORIES[game.lastCategory] + " WIN " + game.lastWin };
  }
  return { place: "banner", text: "GAME OVER" };
};

// One copy: from "sheet" (the sprite sheet) or "table" (the look's table picture).
function copy(source, sx, sy, w, h, dx, dy) {
  return { source: source, sx: sx, sy: sy, w: w, h: h, dx: dx, dy: dy };
}

function sprite(layout, name, dx, dy) {
  var r = layout.sprites[name];
  return copy("sheet", r[0], r[1], r[2], r[3], dx, dy);
}

function textWidth(font, layout, text) {
  var width = 0;
  for (var i = 0; i < text.length; i++) {
    width += text[i] === " " ? font.space : layout.sprites[font.glyphs[text[i]]][2];
  }
  return width + font.gap * (text.length - 1);
}

// Glyph copies of `text` placed by place = {font, top, and left, right or center}.
function textCopies(layout, place, text) {
  var font = layout.fonts[place.font];
  var width = textWidth(font, layout, text);
  var x = place.left !== undefined ? place.left
        : place.right !== undefined ? place.right - width + 1
        : place.center - Math.floor(width / 2);
  var out = [];
  for (var i = 0; i < text.length; i++) {
    if (text[i] === " ") { x += font.space + font.gap; continue; }
    var name = font.glyphs[text[i]];
    out.push(sprite(layout, name, x, place.top + (font.tops[text[i]] || 0)));
    x += layout.sprites[name][2] + font.gap;
  }
  return out;
}

// The figures of another table than the pictured 9/6, each over a blank cell in the style of
// its place: the win row, the bet's column, or plain.
function payFigureCopies(game, layout, winRow) {
  var pay = layout.paytable;
  var out = [];
  for (var r = 0; r < 9; r++) {
    for (var k = 0; k < Practice.MAX_BET; k++) {
      var figure = Practice.payout(r, k + 1, game.pays);
      if (figure === Practice.payout(r, k + 1, Practice.PAYS)) continue;
      var style = r === winRow ? "win" : (k === game.bet - 1 ? "bet" : "normal");
      var left = pay.left + pay.columns[k][0], top = pay.top + pay.rows[r][0];
      out.push(sprite(layout, "pay-blank-" + style, left + 1, top));
      out = out.concat(textCopies(layout, { font: "pay-" + style, right: left + pay.numberRight, top: top + pay.numberTop },
                                  String(figure)));
    }
  }
  return out;
}

// `look` names the table picture, whose bare right column covers the pay table's name.
Practice.frameCopies = function (game, layout, look) {
  var out = [copy("table", 0, 0, layout.size[0], layout.size[1], 0, 0)];
  var pay = layout.paytable;
  var column = pay.columns[game.bet - 1];
  var bet = layout.sprites["paytable-bet"];
  out.push(copy("sheet", bet[0] + column[0], bet[1] + pay.columnTop, column[1], pay.columnHeight,
                pay.left + column[0], pay.top + pay.columnTop));
  var row = game.phase === "hold" ? game.dealtCategory : (game.hands > 0 ? game.lastCategory : -1);
  if (row >= 0) {
    var win = layout.sprites["paytable-win"];
    var r = pay.rows[row];
    out.push(copy("sheet", win[0] + pay.rowLeft, win[1] + r[0], pay.rowWidth, r[1],
                  pay.left + pay.rowLeft, pay.top + r[0]));
  }
  out = out.concat(payFigureCopies(game, layout, row));
  var labels = Practice.payLabels(game.pays);
  if (labels) {
    out.push(sprite(layout, "pay-labels-" + look, layout.payLabels.left, layout.payLabels.top));
    out = out.concat(textCopies(layout, layout.texts.payName, labels[0]));
    out = out.concat(textCopies(layout, layout.texts.payReturn, labels[1]));
  }
  for (var i = 0; i < 5; i++) {
    var face = game.cards ? "card-" + Practice.cardCode(game.cards[i]) : "back";
    out.push(sprite(layout, face, layout.cards.left[i], layout.cards.top));
    if (game.phase === "hold" && game.held[i]) {
      out.push(sprite(layout, "held", layout.held.left[i], layout.held.top));
    }
  }
  var betting = game.phase === "betting";
  var buttons = layout.buttons;
  out.push(sprite(layout, betting ? "button-betOne" : "button-betOne-off", buttons.betOne.left, buttons.betOne.top));
  out.push(sprite(layout, betting ? "button-betMax" : "button-betMax-off", buttons.betMax.left, buttons.betMax.top));
  out.push(sprite(layout, betting ? "button-deal" : "button-draw", buttons.deal.left, buttons.deal.top));
  var texts = layout.texts;
  out = out.concat(textCopies(layout, texts.bet, String(game.bet)));
  out = out.concat(textCopies(layout, texts.tokens, Practice.groupThousands(game.tokens)));
  if (betting && game.lastWin > 0) out = out.concat(textCopies(layout, texts.win, String(game.lastWin)));
  var line = Practice.statusLine(game);
  if (line) out = out.concat(textCopies(layout, texts[line.place], line.text));
  return out;
};

// images = {table: <img of the look's table>, sheet: <img of the sprite sheet>}
Practice.paint = function (context, copies, images) {
  context.imageSmoothingEnabled = false;
  copies.forEach(function (c) {
    context.drawImage(images[c.source], c.sx, c.sy, c.w, c.h, c.dx, c.dy, c.w, c.h);
  });
};

// Which control a canvas point hits: {card: i}, {button: name} or null.
Practice.hitTest = function (layout, x, y) {
  var cards = layout.cards;
  for (var i = 0; i < 5; i++) {
    if (x >= cards.left[i] && x < cards.left[i] + cards.width && y >= cards.top && y < cards.top + cards.height) {
      return { card: i };
    }
  }
  for (var name in layout.buttons) {
    var b = layout.buttons[name];
    if (x >= b.left && x < b.left + b.width && y >= b.top && y < b.top + b.height) return { button: name };
  }
  return null;
};
