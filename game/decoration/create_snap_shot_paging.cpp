// CreateSnapShot's paging and the newest picture's flight.

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "game/decoration/create_snap_shot.h"
#include "game/decoration/menu_manager_album.h"
#include "game/decoration/scrolling_page.h"
#include "game/presentation/play_audio_car.h"

namespace game {
namespace {

engine::GameObject* ChildObject(const engine::GameObject* parent, std::size_t index) {
  if (parent == nullptr) return nullptr;
  engine::Transform* child = parent->transform()->GetChild(index);
  return child != nullptr ? child->gameObject() : nullptr;
}

engine::GameObject* FrameAt(const std::vector<engine::Ref<engine::GameObject>>& frames, int index) {
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one.
  if (index < 0 || static_cast<std::size_t>(index) >= frames.size()) return nullptr;
  return frames[static_cast<std::size_t>(index)].get();
}

void SetScroll(bool allowed) {
  if (ScrollingPage* scrolling = ScrollingPage::ST_Instance()) scrolling->p_IsScroll = allowed;
}

}  // namespace

void CreateSnapShot::MovePageOp2(int page, bool withAddPicture) {
  if (withAddPicture) {
    // The frame is remembered because p_Index can change while the strip moves or the picture
    // flies; the later steps go by this reference and not by the current page.
    m_FrameAddPicture = engine::Ref<engine::GameObject>(FrameAt(p_ListFrames, p_Index));
    if (engine::GameObject* slot = ChildObject(m_FrameAddPicture.get(), 0)) slot->SetActive(false);
  }
  engine::GameObject* strip = FrameAt(p_ListFrames, 0);
  engine::Transform* anchor = nullptr;
  if (page >= 0 && static_cast<std::size_t>(page) < p_ListPosCar.size())
    anchor = p_ListPosCar[static_cast<std::size_t>(page)].get();
  if (strip == nullptr || anchor == nullptr) {
    // Nothing to move: the arrival still highlights and, after a photo,
    // still runs the flight that gives taps and swipes back.
    OnMovePageEnd(withAddPicture);
    return;
  }
  // The anchor's x is read once, at the start of the move, and only x is animated, so the strip
  // keeps its height.
  engine::tween::MoveX(strip->transform(), anchor->position().x, kMovePageSeconds)
      .OnComplete([this, withAddPicture] { OnMovePageEnd(withAddPicture); }, this);
}

void CreateSnapShot::OnMovePageEnd(bool withAddPicture) {
  if (MenuManagerAlbum* menu = MenuManagerAlbum::ST_Instance()) menu->InitBtnClick(p_Index);
  if (!withAddPicture) return;
  // Undoes the hiding done in MovePageOp2 just before the flight starts.
  if (engine::GameObject* slot = ChildObject(m_FrameAddPicture.get(), 0)) slot->SetActive(true);
  AddPicture(0);
}

void CreateSnapShot::AddPicture(int /*unused*/) {
  engine::GameObject* slot = ChildObject(m_FrameAddPicture.get(), 0);
  if (slot == nullptr) {
    // No slot to fly in: the album must not stay locked.
    EndAddPicture();
    return;
  }
  StartRoutine(FlyInPicture(engine::Ref<engine::Transform>(slot->transform())));
}

// Runs in four steps: 1 s to the peak scale and turning point, 1 s to the rest place, 0.5 s
// squashed to 0.8 of its height, 0.5 s back to 1.0. Together they make the 3 s of
// kAddPictureSeconds, so a changed wait needs the constant changed too.
engine::Routine CreateSnapShot::FlyInPicture(engine::Ref<engine::Transform> slot) {
  // The flight is timed here rather than chained on tween completions, so
  // taps and swipes come back after 3 s whatever the slot holds.
  m_SortingOffset = kAddPictureSortingOffset;
  // Raises what the slot shows by 200, so a character at order 10 flies at 210. The same call with
  // -200 after the landing brings it back to 10; the two must stay paired, because orders are
  // added to and not set.
  SetLayerFrames(slot->gameObject());
  // Without a start anchor the flight begins where the slot already stands.
  if (p_PosStartAddPic) slot->set_position(p_PosStartAddPic->position());
  slot->set_localScale(m_ScaleStartAddPic);
  PlayAddPictureClip(p_ClipAddPicture1);
  engine::tween::Scale(slot.get(), m_ScalePeakAddPic, 1.0f);
  engine::tween::LocalMove(slot.get(), m_PosTurnAddPic, 1.0f);
  co_await engine::WaitForSeconds{1.0f};

  engine::tween::LocalMove(slot.get(), m_PosRestAddPic, 1.0f);
  engine::tween::Scale(slot.get(), m_ScaleRestAddPic, 1.0f);
  co_await engine::WaitForSeconds{1.0f};

  // Played as the slot reaches its rest place, together with the squash.
  PlayAddPictureClip(p_ClipAddPicture2);
  engine::tween::ScaleY(slot.get(), 0.8f, 0.5f);
  co_await engine::WaitForSeconds{0.5f};

  m_SortingOffset = -kAddPictureSortingOffset;
  if (slot) SetLayerFrames(slot->gameObject());
  engine::tween::ScaleY(slot.get(), 1.0f, 0.5f);
  co_await engine::WaitForSeconds{0.5f};
  EndAddPicture();
}

void CreateSnapShot::EndAddPicture() {
  p_IsAddPicture = true;
  m_SortingOffset = 0;
  SetScroll(true);
}

void CreateSnapShot::ScrPage(int delta) {
  // Resets the button of the page being left, so it must run before p_Index changes.
  if (MenuManagerAlbum* menu = MenuManagerAlbum::ST_Instance()) menu->DefaultBtnClick(p_Index);
  if (delta != 0) PlayScrollSound(p_AudioScroll.get());
  // The lower bound of 0 keeps the clamp range valid when there are no anchors. With 5 anchors the
  // last page is 4, and a step of +1 from there stays on 4, though the scroll sound still plays.
  const int last = std::max(0, static_cast<int>(p_ListPosCar.size()) - 1);
  p_Index = std::clamp(p_Index + delta, 0, last);
  MovePageOp2(p_Index, false);
}

void CreateSnapShot::OnclickCar(CAR_TYPE /*car*/, int page) {
  if (page != p_Index) PlayScrollSound(p_AudioScroll.get());
  // Unlocks taps and swipes at once, without waiting for a flight to end.
  p_IsAddPicture = true;
  SetScroll(true);
  MovePageOp2(page, false);
}

void CreateSnapShot::SetLayerFrames(engine::GameObject* slot) {
  if (slot == nullptr) return;
  // A slot with just its art has one child; picture and backdrop are there only after
  // SetUpPictureCar.
  if (slot->transform()->childCount() > 1) {
    SetLayerCar(ChildObject(slot, 1));
    SetLayerObj(ChildObject(slot, 2), 0);
  }
  engine::GameObject* art = ChildObject(slot, 0);
  // Only the two art children shown with a picture are lifted; the placeholder is left at its
  // order.
  SetLayerObj(ChildObject(art, 0), 0);
  SetLayerObj(ChildObject(art, 1), 0);
}

void CreateSnapShot::SetLayerCar(engine::GameObject* picture) {
  if (picture == nullptr) return;
  if (engine::GameObject* car = ChildObject(picture, 0)) {
    // Goes through all children of the car, so the shadow is lifted along with the parts.
    for (engine::Transform* part : car->transform()->children()) SetLayerObj(part->gameObject(), 0);
  }
  SetLayerObj(ChildObject(picture, 1), 0);
  SetLayerMesh(ChildObject(picture, 2), 0);
}

void CreateSnapShot::SetLayerObj(engine::GameObject* object, int bonus) {
  if (object == nullptr) return;
  // Adds to the present order, so repeated calls pile up until an opposite offset is applied.
  if (auto* renderer = object->GetComponent<engine::SpriteRenderer>())
    renderer->set_sortingOrder(renderer->sortingOrder() + bonus + m_SortingOffset);
}

// Same arithmetic as SetLayerObj, but for captions, which are looked up as mesh renderers instead
// of sprites.
void CreateSnapShot::SetLayerMesh(engine::GameObject* object, int bonus) {
  if (object == nullptr) return;
  if (auto* renderer = object->GetComponent<engine::MeshRenderer>())
    renderer->set_sortingOrder(renderer->sortingOrder() + bonus + m_SortingOffset);
}

void CreateSnapShot::SetLayer(int /*unused*/, int frames) {
  SetLayerFrames(ChildObject(m_FrameAddPicture.get(), 0));
  if (frames == 2) SetLayerFrames(ChildObject(m_FrameAddPicture.get(), 1));
}

void CreateSnapShot::SetActiveObjChild(engine::GameObject* parent, bool active) {
  if (engine::GameObject* first = ChildObject(parent, 0)) first->SetActive(active);
  if (engine::GameObject* second = ChildObject(parent, 1)) second->SetActive(active);
}

void CreateSnapShot::PlayScrollSound(engine::AudioSource* source) {
  if (source != nullptr) PlayAudioCar::PlaySound(source, false);
}

void CreateSnapShot::PlayAddPictureClip(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!p_AudioAddPicture || !clip) return;
  // Both add-picture sounds share this source, so the clip is swapped in before each play.
  p_AudioAddPicture->set_clip(clip);
  PlayAudioCar::PlaySound(p_AudioAddPicture.get(), false);
}

}  // namespace game
