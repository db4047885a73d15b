/*
 * Keeps one pool per exact component kind and moves elements between a handed-out list and a
 * parked list. CreatePools has to run first: it builds each pooled template once to learn its kind
 * and fills the static map that Find searches. Retrieval takes a parked element or builds one,
 * then lists, activates and subscribes it; a return unhooks and deactivates it and parks it under
 * the pool's holder. Both lists hold engine::Ref, so an element destroyed elsewhere shows up as an
 * empty entry.
 */
#include "game/core/PoolsManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/TypeName.h"

namespace Corvid {

namespace {

constexpr const char* kTag = "Pools";

// The exact run-time kind of a pooled component.
std::type_index KindOf(const PoolableElement& element) { return typeid(element); }

}  // namespace

PoolsManager::Pool::Pool(engine::Engine& engine, std::type_index type) : _type(type) {
  engine::GameObject* holder = engine.CreateGameObject("pool." + TypeName::Short(type));
  engine.DontDestroyOnLoad(holder);
  _holder = holder;
}

void PoolsManager::Pool::AddElementTemplate(const engine::Prefab& element) { _elementTemplates.push_back(element); }

PoolableElement* PoolsManager::Pool::RetrieveElement(const std::function<void(PoolableElement*)>& preCreate) {
  // Purging first makes the emptiness test count live elements only: with two parked entries, both
  // destroyed, the list empties and a new element is built.
  std::erase_if(_inactiveElements, [](const auto& e) { return !e; });  // destroyed from outside
  PoolableElement* element = _inactiveElements.empty() ? Instantiate() : GetFromInactiveElements();
  if (element) RetrieveElementActions(element, preCreate);
  return element;
}

PoolableElement* PoolsManager::Pool::Instantiate() {
  if (!_holder || _elementTemplates.empty()) {
    engine::Log::Error(kTag, "The pool of '" + TypeName::Short(_type) + "' cannot create elements: " +
                                 (_holder ? "it has no template" : "its engine is gone"));
    return nullptr;
  }
  const int pick = engine::Random::Range(0, static_cast<int>(_elementTemplates.size()));
  const engine::Prefab& prefab = _elementTemplates[static_cast<std::size_t>(pick)];
  // Built straight under the holder, which already survives scene loads; the engine names
  // the instance after the template, with no suffix.
  engine::GameObject* clone = _holder->GetEngine().Instantiate(prefab, _holder->transform());
  PoolableElement* element = clone->GetComponent<PoolableElement>();
  // The kind must match exactly, since the typed RetrieveElement casts the result to T with no
  // further check.
  if (!element || KindOf(*element) != _type) {
    engine::Log::Error(kTag, "Template '" + prefab.path + "' no longer builds a '" + TypeName::Short(_type) + "'");
    _holder->GetEngine().Destroy(clone);
    return nullptr;
  }
  element->Deactivate();
  return element;
}

// Needs a non-empty list, which RetrieveElement ensures. The erase keeps the order of the rest:
// picking index 1 of A, B, C leaves A, C.
PoolableElement* PoolsManager::Pool::GetFromInactiveElements() {
  const int pick = engine::Random::Range(0, static_cast<int>(_inactiveElements.size()));
  PoolableElement* element = _inactiveElements[static_cast<std::size_t>(pick)].Get();
  _inactiveElements.erase(_inactiveElements.begin() + pick);
  return element;
}

void PoolsManager::Pool::RetrieveElementActions(PoolableElement* element,
                                                const std::function<void(PoolableElement*)>& preCreate) {
  if (preCreate) preCreate(element);
  // Listed before the hooks run, so GetActiveElements already includes it inside Subscribe and
  // OnRetrieved.
  _activeElements.emplace_back(element);
  element->Activate();
  element->Subscribe();
  element->OnRetrieved();
}

void PoolsManager::Pool::ReturnElementActions(PoolableElement* element) {
  element->Unsubscribe();
  // Cleared before OnReturned, so an event raised from that hook no longer reaches these handlers.
  element->subscriptions.Clear();
  element->OnReturned();
  element->Deactivate();
  if (_holder) element->transform()->SetParent(_holder->transform(), false);
}

void PoolsManager::Pool::ReturnElement(PoolableElement* element) {
  auto it = std::find(_activeElements.begin(), _activeElements.end(), element);
  if (it == _activeElements.end()) {
    // Parking it twice would put one element in both lists.
    engine::Log::Warning(kTag, "'" + element->gameObject()->Name + "' is not handed out by the pool of '" +
                                   TypeName::Short(_type) + "'; ignored");
    return;
  }
  ReturnElementActions(element);
  _activeElements.erase(it);
  _inactiveElements.emplace_back(element);
}

// Elements that a hook retrieves during the loop land in the fresh list and stay handed out. A
// hook that returns one still waiting in `returning` only gets the warning.
void PoolsManager::Pool::ReturnAllElements() {
  std::vector<engine::Ref<PoolableElement>> returning;
  returning.swap(_activeElements);  // hooks that retrieve or return meanwhile see a clean list
  for (const auto& element : returning)
    if (element) {
      ReturnElementActions(element.Get());
      _inactiveElements.push_back(element);
    }
}

std::vector<PoolableElement*> PoolsManager::Pool::GetActiveElements() const {
  std::vector<PoolableElement*> out;
  for (const auto& element : _activeElements)
    if (element) out.push_back(element.Get());
  return out;
}

// Runs no return hooks; handlers in `subscriptions` go with each element. The next retrieval
// builds from a template.
void PoolsManager::Pool::DestroyElements() {
  for (auto* list : {&_activeElements, &_inactiveElements}) {
    for (const auto& element : *list)
      if (element) element->GetEngine().Destroy(element->gameObject());
    list->clear();
  }
}

void PoolsManager::CreatePools(engine::Engine& engine) {
  _pools.clear();
  // Each template marked as pooled is built once under an inactive parent, so none of its hooks
  // run, to learn the exact kind of the PoolableElement on its root. Unmarked templates are
  // never built here: start-up does not grow with the content.
  engine::GameObject* inspection = engine.CreateGameObject("pool.templates");
  inspection->SetActive(false);
  for (const engine::Prefab* prefab : engine::PrefabRegistry::LoadAll()) {
    if (!prefab->pooled) continue;
    engine::GameObject* probe = engine.Instantiate(*prefab, inspection->transform());
    const PoolableElement* element = probe->GetComponent<PoolableElement>();
    // A marked template without a PoolableElement gets no pool and no message.
    if (!element) continue;
    // operator[] inserts a null pointer for a new kind, so only the first template creates the
    // pool: two templates of one kind give one pool with two to pick from.
    std::unique_ptr<Pool>& pool = _pools[KindOf(*element)];
    if (!pool) pool = std::make_unique<Pool>(engine, KindOf(*element));
    pool->AddElementTemplate(*prefab);
  }
  engine.DestroyImmediate(inspection);
}

void PoolsManager::ReturnElement(PoolableElement* element) {
  if (!element) {
    engine::Log::Error(kTag, "ReturnElement was given no element");
    return;
  }
  // Looks up the run-time kind, so an element passed as a base pointer still reaches the pool it
  // came from.
  if (Pool* pool = Find(KindOf(*element))) pool->ReturnElement(element);
}

PoolsManager::Pool* PoolsManager::Find(std::type_index type) {
  auto it = _pools.find(type);
  if (it != _pools.end()) return it->second.get();
  engine::Log::Error(kTag, "No pool for element kind '" + TypeName::Short(type) + "': no template carries it");
  return nullptr;
}

}  // namespace Corvid
