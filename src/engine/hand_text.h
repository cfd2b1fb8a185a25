#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/card.h"

namespace karvelo {

// Cards as text: a rank (2-9, T, J, Q, K, A) and a suit (c, s, h, d), case
// ignored, e.g. "Ah" or "Tc". A hand line is five such cards separated by
// blanks; a trailing '*' marks a card already held ("7s*").

std::string CardText(const card& c);

std::optional<card> ParseCard(std::string_view text);

// The hand of a line, or nothing with a one-line reason in error.
std::optional<Hand> ParseHand(std::string_view line, std::string& error);

}  // namespace karvelo
