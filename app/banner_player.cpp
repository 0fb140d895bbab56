#include "app/banner_player.h"

#include <chrono>
#include <string>
#include <thread>

#include "app/road.h"
#include "app/scripted_player.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/event_system.h"
#include "engine/ui/text.h"
#include "game/presentation/app_promote.h"
#include "game/presentation/ui_dialog_verify.h"

namespace app {
namespace {

using Phase = game::UIDialogVerify::Phase;

game::UIDialogVerify* Gate(ScriptedPlayer& p) {
  engine::GameObject* go = p.Find("UIDialogVerify");
  return go != nullptr ? go->GetComponent<game::UIDialogVerify>() : nullptr;
}

bool WaitForAnswers(ScriptedPlayer& p) {
  return p.StepUntil(
      [&] {
        const game::UIDialogVerify* gate = Gate(p);
        return gate != nullptr && gate->phase() == Phase::Waiting;
      },
      kStepBudget);
}

// Taps the answer button showing the right answer, or another one.
bool Answer(ScriptedPlayer& p, bool right) {
  const game::UIDialogVerify* gate = Gate(p);
  const int index = right ? gate->correctIndex() : (gate->correctIndex() + 1) % 4;
  engine::GameObject* button = p.Find("BtnAnswer_" + std::to_string(index));
  return button != nullptr && p.Tap(*button);
}

}  // namespace

bool PassTheGateFromTheBanner(ScriptedPlayer& p) {
  // The banner of the screen's corner: the one picture shown, under its
  // promoter.
  const auto banner = [&]() -> game::AppPromote* {
    engine::GameObject* picture = p.Find("BannerImg");
    return picture != nullptr ? picture->GetComponentInParent<game::AppPromote>() : nullptr;
  };
  // The list read and the picture, if any, arrived: the feed answers in
  // real time, so frames are stepped with short sleeps, within the fetch
  // time-out.
  const auto ready = [&] {
    return banner() != nullptr && banner()->getConfigDone && !banner()->isFetching();
  };
  const auto giveUp = std::chrono::steady_clock::now() + game::promo::kTimeout + std::chrono::seconds(1);
  while (!ready() && std::chrono::steady_clock::now() < giveUp) {
    p.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!ready()) return false;
  // Reported, not played: which picture the screen asked for.
  if (!banner()->urlImg.empty()) p.out() << "banner picture " << banner()->urlImg << '\n';
  engine::GameObject* picture = p.Find("BannerImg");
  // Taps reach the menu once the overlay has uncovered it.
  if (!p.StepUntil(
          [] {
            return engine::EventSystem::current() != nullptr && engine::EventSystem::current()->enabled();
          },
          kStepBudget))
    return false;
  if (picture == nullptr || !p.Tap(*picture) || !WaitForAnswers(p)) return false;
  for (int wrong = 0; wrong < 2; ++wrong) {
    if (!Answer(p, false) || !WaitForAnswers(p)) return false;
  }
  engine::LogCapture log;
  if (!Answer(p, true)) return false;
  for (const auto& record : log.records()) {
    constexpr std::string_view kOpened = "Open URL '";
    if (record.message.starts_with(kOpened)) {
      p.out() << "open url "
              << record.message.substr(kOpened.size(), record.message.size() - kOpened.size() - 1) << '\n';
    }
  }
  return p.StepUntil([&] { return Gate(p) == nullptr; }, kStepBudget);
}

}  // namespace app
