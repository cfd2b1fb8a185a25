#include "controller_fakes.h"

#include <algorithm>

#include "app/control_ids.h"

namespace karvelo::test {

std::string Signature(std::initializer_list<size_t> marked) {
  std::string s(20, '.');
  for (size_t position : marked) s[position] = 'X';
  return s;
}

std::string Describe(const ActionList& actions) {
  std::string text;
  for (int32_t code : actions) text += " " + std::to_string(code);
  return text;
}

int FakeGameReader::Count(const std::string& entry) const {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

std::vector<std::string> FakeGameReader::Plays() const {
  std::vector<std::string> plays;
  std::copy_if(log.begin(), log.end(), std::back_inserter(plays),
               [](const std::string& e) { return e.starts_with("PlayActions"); });
  return plays;
}

bool FakeGameReader::LocateGameArea() {
  log.push_back("LocateGameArea");
  if (locates) ready = true;
  return locates;
}

std::string FakeGameReader::ReadSignature() {
  log.push_back("ReadSignature");
  // A reading locates the game first, as the real one does.
  if (!locates) {
    ready = false;
    return Signature();
  }
  return signature;
}

bool FakeGameReader::DealDrawButtonUnchanged() {
  log.push_back("DealDrawButtonUnchanged");
  return dealDrawButtonUnchanged;
}

void FakeGameReader::BringGameToFront() {
  log.push_back("BringGameToFront");
  foreground = true;
}

void FakeGameReader::PlayActions(const ActionList& actions, const PlayState& play) {
  // The click loop stops once auto-play is off.
  log.push_back("PlayActions" + Describe(play.autoPlayOn ? actions : ActionList{}));
  if (onPlay) onPlay(actions);
}

ActionList FakeEngine::Decide(const std::string& signature) {
  decided.push_back(signature);
  if (startsWorker && !busy) {
    busy = true;
    clickPoint = false;
  }
  return busy ? ActionList{} : answer;
}

void FakeEngine::Finish(bool withClickPoint) {
  clickPoint = withClickPoint;
  busy = false;
}

FakeView::FakeView() {
  // The main window as laid out at start-up: buttons 95 x 30 at fixed places.
  controls[ID_SHOW_HINT] = {11, 236, 106, 266};
  controls[ID_PLAY_HINT] = {11, 267, 106, 297};
  controls[ID_AUTOPLAY] = {121, 236, 216, 266};
  controls[ID_COLLAPSE] = {121, 267, 216, 297};
}

std::string FakeView::Pane(int pane) const {
  auto it = panes.find(pane);
  return it == panes.end() || it->second.empty() ? "" : it->second.back();
}

void FakeView::SetSignature(const std::string& signature) { display.push_back("SetSignature " + signature); }

void FakeView::ShowActions(const ActionList& actions) { display.push_back("ShowActions" + Describe(actions)); }

void FakeView::ResizeWindow(Size outer) {
  window.right = window.left + outer.width;
  window.bottom = window.top + outer.height;
}

}  // namespace karvelo::test
