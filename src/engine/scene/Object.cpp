/*
 * Keeps the object tree: each parent owns its children and components through unique pointers, and
 * moving an object means Detach from one owner and Adopt by the next. Neither of those two settles
 * whether the object is active, so RefreshActivity or SpreadActivity with ApplyActivity has to
 * follow an Adopt. Flags spread through the whole subtree first, and only then do components catch
 * up, in creation order. Destroying hands the tree to the scene, which frees it later, so raw
 * pointers to objects and components stay usable while callbacks run.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/content/TreeBuilder.h"

namespace engine {

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() {
    _components.clear();
    _children.clear();
}

Ref<Object> Object::Create(std::string name, const Ref<Object>& parent) {
    Object& created = Scene::Current().Place(TreeBuilder::NewObject(std::move(name)), parent);
    if (parent) created._layer = parent->_layer;
    return created;
}

Ref<Object> Object::Instantiate(const Ref<Object>& parent) const {
    return Scene::Current().Place(TreeBuilder::Copy(*this), parent);
}

Ref<Object> Object::Instantiate(Vec3 position, Quat rotation) const {
    std::unique_ptr<Object> copy = TreeBuilder::Copy(*this);
    // The pose is set before Place, so components are created with the object already where it
    // belongs.
    copy->SetLocalPose(position, rotation, _localScale);
    return Scene::Current().Place(std::move(copy), nullptr);
}

void Object::Destroy() {
    // A second call must stop here, because Detach follows _parent, which the first call has set
    // to null.
    if (_isBeingDestroyed) return;
    // A copy taken while the parent is still linked; with the parent gone, the local values alone
    // would put the object elsewhere until the frame ends.
    const WorldPose pose = World();
    _isBeingDestroyed = true;
    Scene::Current().DestroyLater(Detach());
    SetWorldPose(pose);
}

std::string Object::Path() const {
    return (parent() ? _parent->Path() : "") + "/" + _name;
}

void Object::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

void Object::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    ApplyActivity(std::move(affected));
}

// All flags change before any callback runs, so that the first component to be created can find the last.
void Object::SpreadActivity(std::vector<Component*>& affected) {
    // Without a parent the object's own flag stands in for the parent's. A new tree therefore
    // stays inactive until it is placed, and a detached one stays active until SetActive(false).
    const bool active = _activeSelf && (_parent ? _parent->_activeInHierarchy : _activeInHierarchy);
    // Descendants depend on what is above them only through this flag, so if it is unchanged the
    // walk can end here.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : _children) child->SpreadActivity(affected);
}

void Object::ApplyActivity(std::vector<Component*> affected) {
    // The stable sort keeps parents before children among equals: a parent of order 0 with
    // children of orders -10 and 0 gives the first child, the parent, then the second child.
    std::ranges::stable_sort(affected, {}, [](const Component* component) { return component->_type->creationOrder; });
    for (Component* component : affected) component->CatchUpWithState();
}

Ref<Object> Object::parent() const {
    return _parent && !_parent->_isHolder ? _parent : nullptr;
}

void Object::SetParent(const Ref<Object>& parent, Keep keep) {
    if (_isBeingDestroyed || parent == this->parent()) return;
    // Checked before anything is detached, so a throw leaves the hierarchy as it was. IsInside
    // counts the object itself, which also rules out being its own parent.
    if (parent && parent->IsInside(*this)) throw std::logic_error(Path() + " cannot become its own descendant.");

    const WorldPose pose = World();
    Scene::Current().HolderFor(parent).Adopt(Detach());
    if (keep == Keep::WorldPose) SetWorldPose(pose);
    // The search returns a separate list of references, so a callback may change the hierarchy
    // without disturbing this loop.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component->_isCreated) component->Guarded([&] { component->OnHierarchyChanged(); });
    }
    RefreshActivity();
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->_parent = this;
    // The parent is set first, because MarkMoved can call OnMoved, and a pose read there must
    // already use the new parent.
    child->MarkMoved();
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. The cached world pose is not marked stale here; Adopt or SetWorldPose does that
// afterwards.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> snapshot;
    snapshot.reserve(_children.size());
    for (const auto& child : _children) snapshot.emplace_back(*child);
    return snapshot;
}

Ref<Object> Object::Find(std::string_view path) const {
    // "Rows/Sound" splits into "Rows" and a second call with "Sound"; without a slash the whole
    // path is one name. Among children of the same name the first is followed, and ".." at the top
    // of the scene gives an empty result.
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);

    Ref<Object> next;
    if (first == ".") {
        next = const_cast<Object*>(this);
    } else if (first == "..") {
        next = parent();
    } else if (const auto found = std::ranges::find(_children, first, &Object::_name); found != _children.end()) {
        next = **found;
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

bool Object::IsInside(const Object& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (_parent && _parent->IsInside(ancestorOrSelf));
}

void Object::Visit(const std::function<void(Object&)>& visitor, Inactive inactive) const {
    visitor(const_cast<Object&>(*this));
    for (const auto& child : _children) {
        // Tests the child's own flag, not the one for the hierarchy, so a search that starts in an
        // inactive tree still goes down through it.
        if (inactive == Inactive::Include || child->_activeSelf) child->Visit(visitor, inactive);
    }
}

AnyRef Object::FirstOwn(Filter filter) const {
    for (const auto& component : _components) {
        if (filter(component.get())) return AnyRef(component.get());
    }
    return {};
}

AnyRef Object::FirstBelow(Filter filter, Inactive inactive) const {
    if (AnyRef own = FirstOwn(filter)) return own;
    for (const auto& child : _children) {
        if (inactive == Inactive::Skip && !child->_activeSelf) continue;
        if (AnyRef found = child->FirstBelow(filter, inactive)) return found;
    }
    return {};
}

AnyRef Object::FirstAbove(Filter filter) const {
    AnyRef own = FirstOwn(filter);
    return own || !_parent ? own : _parent->FirstAbove(filter);
}

std::vector<AnyRef> Object::AllOwn(Filter filter) const {
    std::vector<AnyRef> found;
    for (const auto& component : _components) {
        if (filter(component.get())) found.emplace_back(component.get());
    }
    return found;
}

std::vector<AnyRef> Object::AllBelow(Filter filter, Inactive inactive) const {
    std::vector<AnyRef> found;
    Visit([&](Object& object) { std::ranges::move(object.AllOwn(filter), std::back_inserter(found)); }, inactive);
    return found;
}

Component& Object::Attach(const ComponentType& type) {
    Component& component = *_components.emplace_back(type.make());
    // Set before AddComponent runs its set-up function and Awaken, so both find the component
    // already tied to its object and type.
    component._object = this;
    component._type = &type;
    return component;
}

void Object::Awaken(Component& component) {
    component.CatchUpWithState();
}

// Components leave only at the end of a frame, and those added meanwhile are not called.
void Object::ForEachComponent(const std::function<void(Component&)>& call) {
    if (!_activeInHierarchy) return;
    // An index survives the vector growing when a call adds a component, which an iterator would
    // not.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        Component& component = *_components[i];
        component.Guarded([&] { call(component); });
    }
}

void Object::Send(std::string_view message, const MessageArgument& argument) {
    ForEachComponent([&](Component& component) { component.Receive(message, argument); });
}

void Object::SendUpwards(std::string_view message, const MessageArgument& argument) {
    // The parent is read after the send, so the message follows an object that a receiver has
    // moved and stops at one that was destroyed.
    for (Ref<Object> object = this; object; object = object->parent()) object->Send(message, argument);
}

void Object::Broadcast(std::string_view message, const MessageArgument& argument) {
    // Receivers are collected first because they may change the hierarchy, which Visit forbids.
    // Send checks activity again, so an object switched off on the way is passed over.
    std::vector<Object*> receivers;
    Visit([&](Object& object) { receivers.push_back(&object); }, Inactive::Skip);
    for (Object* receiver : receivers) receiver->Send(message, argument);
}

}  // namespace engine
