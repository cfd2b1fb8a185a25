#pragma once
#include <cstdint>
#include <string>

#include "art.h"
#include "game.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace karvelo::practice {

// The practice table as the page runs it, in process: a game, a look and the
// art. A test shows Render() in a fake window and feeds clicks at canvas
// points (window point minus where the canvas sits) to Click().
class Table {
 public:
  // `pays`: the page's pay parameter (PayTableOf).
  Table(const Art& art, std::string look, uint32_t seed, const Pays& pays = kNineSix)
      : art_(art), look_(std::move(look)), game_(seed, pays) {}

  // A left-button press at a canvas point, as the page handles it.
  void Click(Point canvas);

  Bitmap Render() const;
  // Draws the frame into `target` with the canvas's top-left corner at `at`.
  void RenderInto(Bitmap& target, Point at) const;

  // The anchor point in canvas pixels.
  Point Anchor() const { return art_.layout.anchor; }
  // "Practice Table - hand N - tokens T", N the finished hands.
  std::string Title() const;

  Game& game() { return game_; }
  const Game& game() const { return game_; }
  const std::string& look() const { return look_; }

 private:
  const Art& art_;
  std::string look_;
  Game game_;
};

}  // namespace karvelo::practice
