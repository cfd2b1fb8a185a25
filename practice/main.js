// The practice table page: reads its parameters, runs the game, paints, logs hands.
//   ?seed=N               fixes the shuffle (see game.js); otherwise a random seed
//   ?x=X&y=Y              top-left corner of the table in the page, CSS pixels; otherwise centred
//   ?look=a|b|c|frame|frame-small   the art around the anchor (default a)
//   ?pay=8-5              the pay table: 9-6 (default), 9-5, 8-6, 8-5, 7-5, 6-5, or nine pays per
//                         coin separated by commas, royal flush first; the pay table shown and
//                         the wins follow it (see game.js)
// Served over http(s), every finished hand is posted as JSON to /log on the same server.
"use strict";

(function () {
  var Practice = window.Practice;
  var layout = window.PRACTICE_LAYOUT;
  var params = new URLSearchParams(window.location.search);

  function intParam(name) {
    var v = params.get(name);
    return v !== null && /^-?\d+$/.test(v) ? parseInt(v, 10) : null;
  }

  var look = params.get("look");
  if (!layout.tables[look]) look = "a";
  var seed = intParam("seed");
  if (seed === null) seed = window.crypto.getRandomValues(new Uint32Array(1))[0];

  var canvas = document.getElementById("table");
  var x = intParam("x"), y = intParam("y");
  if (x !== null || y !== null) {
    document.body.classList.add("placed");
    canvas.style.left = (x || 0) + "px";
    canvas.style.top = (y || 0) + "px";
  } else {
    document.body.classList.add("centered");
  }

  var logging = window.location.protocol === "http:" || window.location.protocol === "https:";
  window.practiceLog = [];
  function logHand(record) {
    record.seed = seed >>> 0;
    window.practiceLog.push(record);
    if (!logging) return;
    fetch("/log", { method: "POST", headers: { "Content-Type": "application/json" },
                    body: JSON.stringify(record) }).catch(function () {});
  }

  var game = new Practice.Game(seed, logHand, Practice.payTable(params.get("pay")));
  var images = { table: new Image(), sheet: new Image() };
  var context = canvas.getContext("2d", { alpha: false });

  function redraw() {
    Practice.paint(context, Practice.frameCopies(game, layout, look), images);
    document.title = "Practice Table - hand " + game.hands + " - tokens " + game.tokens;
  }

  canvas.addEventListener("mousedown", function (event) {
    if (event.button !== 0) return;
    var hit = Practice.hitTest(layout, event.offsetX, event.offsetY);
    if (!hit) return;
    if (hit.card !== undefined) game.toggleHold(hit.card);
    else if (hit.button === "betOne") game.betOne();
    else if (hit.button === "betMax") game.betMax();
    else if (hit.button === "deal") game.dealOrDraw();
    redraw();
  });

  var pending = 2;
  function loaded() { if (--pending === 0) redraw(); }
  images.table.onload = loaded;
  images.sheet.onload = loaded;
  images.table.src = layout.tables[look];
  images.sheet.src = layout.spriteSheet;
})();
