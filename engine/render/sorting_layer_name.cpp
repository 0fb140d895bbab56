#include "engine/render/sorting_layer_name.h"

#include "engine/core/engine.h"
#include "engine/render/sorting_layer.h"

namespace engine {

SortingLayerName::SortingLayerName() : SortingLayerName(std::string("Default")) {}

SortingLayerName::SortingLayerName(std::string name) : name_(std::move(name)) { Resolve(); }

SortingLayerName& SortingLayerName::operator=(std::string name) {
  name_ = std::move(name);
  Resolve();
  return *this;
}

int SortingLayerName::id() const {
  if (resolvedFor_ != SortingLayer::listGeneration()) Resolve();
  return id_;
}

int SortingLayerName::drawIndex() const {
  const int found = id();
  return found < 0 ? 0 : found;
}

void SortingLayerName::Resolve() const {
  // Without a running engine there is no layer list yet: the first read
  // under one looks the name up.
  if (!Engine::running()) {
    id_ = -1;
    resolvedFor_ = 0;
    return;
  }
  id_ = SortingLayer::NameToID(name_);
  resolvedFor_ = SortingLayer::listGeneration();
}

}  // namespace engine
