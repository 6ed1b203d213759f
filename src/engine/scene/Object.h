#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/maths/Maths.h"
#include "engine/scene/Message.h"
#include "engine/scene/content/ComponentType.h"

namespace engine {

// Whether a search looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

// A node of the scene: a name, a place, children and components. The scene owns it; everyone else holds a `Ref`.
class Object final : public Tracked {
public:
    // A new, empty and active object at its parent's origin, or at the top of the scene.
    static Ref<Object> Create(std::string name, const Ref<Object>& parent = nullptr);

    ~Object() override;

    // A copy of this tree, which may be a prefab or live, with the same local pose under `parent`. References inside
    // the tree point into the copy, and its components are created before the call returns.
    Ref<Object> Instantiate(const Ref<Object>& parent = nullptr) const;
    Ref<Object> Instantiate(Vec3 position, Quat rotation) const;

    // Leaves the parent at once and ends with the frame. It may be called again.
    void Destroy();
    bool isBeingDestroyed() const { return _isBeingDestroyed; }

    // Lets this top-level object outlive `Scene::Load`.
    void KeepAcrossScenes() { _isKeptAcrossScenes = true; }

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // The names from the top of the scene down to this object, as "/A/B".
    std::string Path() const;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    // Empty at the top of the scene.
    Ref<Object> parent() const;
    void SetParent(const Ref<Object>& parent, Keep keep = Keep::WorldPose);

    int childCount() const { return static_cast<int>(_children.size()); }
    Object& child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }

    // A snapshot, so a loop over it may move or destroy them.
    std::vector<Ref<Object>> children() const;

    // The descendant at a path of names such as "Rows/Sound", active or not; "." and ".." work as for files.
    Ref<Object> Find(std::string_view path) const;
    bool IsInside(const Object& ancestorOrSelf) const;

    // Visits this object and its descendants, parents first. The visitor must leave the hierarchy as it is.
    void Visit(const std::function<void(Object&)>& visitor, Inactive inactive = Inactive::Include) const;

    // Pose

    Vec3 localPosition() const { return Vec3(_localPosition); }
    Quat localRotation() const { return _localRotation; }
    Vec3 localScale() const { return _localScale; }
    Vec3 localEulerAngles() const { return EulerAngles(_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);
    void SetLocalX(float x);
    void SetLocalY(float y);
    void SetLocalZ(float z);

    Vec3 position() const { return Vec3(precisePosition()); }
    Quat rotation() const { return World().rotation; }
    void SetPosition(Vec3 position) { SetPrecisePosition(position); }
    void SetRotation(Quat rotation);
    void LookAt(Vec3 target, Vec3 up = UP);

    // Positions are kept in double precision, since an hour's run takes z to where a float steps by 1/16. What must
    // look steady there (the runner, the camera and what is drawn relative to it) is placed through these.
    PreciseVec3 precisePosition() const { return World().origin; }
    void SetPrecisePosition(PreciseVec3 position);

    // The scale in the world, as far as three numbers can tell it.
    Vec3 worldScale() const;
    Vec3 right() const { return rotation() * RIGHT; }
    Vec3 up() const { return rotation() * UP; }
    Vec3 forward() const { return rotation() * FORWARD; }

    // From this object's space to the world's, with the world's origin moved to `origin`.
    Mat4 WorldMatrix(PreciseVec3 origin = PreciseVec3(0)) const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

    // Differs from an earlier reading when the world transform may have changed since.
    std::uint32_t poseVersion() const { return World().version; }

    // Components. `T` may be a base class or an interface.

    template <class T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    // `setUp` sets the new component's fields before it is created.
    template <class T, class SetUp>
    Ref<T> AddComponent(SetUp&& setUp) {
        T& component = static_cast<T&>(Attach(ComponentType::Of<T>()));
        setUp(component);
        Awaken(component);
        return component;
    }

    template <class T>
    Ref<T> GetComponent() const {
        return As<T>(FirstOwn(&Is<T>));
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return As<T>(AllOwn(&Is<T>));
    }

    // These two look at this object first, whether it is active or not, and then below it.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return As<T>(FirstBelow(&Is<T>, inactive));
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return As<T>(AllBelow(&Is<T>, inactive));
    }

    // On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentInParents() const {
        return As<T>(FirstAbove(&Is<T>));
    }

    // Calls every component of this object, disabled ones too, if it is active. What a call throws is logged.
    void ForEachComponent(const std::function<void(Component&)>& call);

    // Messages reach the components of active objects, disabled ones too, and need no receiver.

    void Send(std::string_view message, const MessageArgument& argument = {});
    void SendUpwards(std::string_view message, const MessageArgument& argument = {});
    void Broadcast(std::string_view message, const MessageArgument& argument = {});

private:
    friend class Scene;
    friend class TreeBuilder;

    using Filter = bool (*)(Component*);

    struct WorldPose {
        PreciseVec3 origin{0};
        Mat3 basis{1};
        Quat rotation{1, 0, 0, 0};
        std::uint32_t version = 0;
    };

    explicit Object(std::string name);

    template <class T>
    static bool Is(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }

    template <class T>
    static Ref<T> As(const AnyRef& component) {
        Ref<T> typed;
        static_cast<AnyRef&>(typed) = component;
        return typed;
    }

    template <class T>
    static std::vector<Ref<T>> As(const std::vector<AnyRef>& components) {
        std::vector<Ref<T>> typed;
        typed.reserve(components.size());
        for (const AnyRef& component : components) typed.push_back(As<T>(component));
        return typed;
    }

    AnyRef FirstOwn(Filter filter) const;
    AnyRef FirstBelow(Filter filter, Inactive inactive) const;
    AnyRef FirstAbove(Filter filter) const;
    std::vector<AnyRef> AllOwn(Filter filter) const;
    std::vector<AnyRef> AllBelow(Filter filter, Inactive inactive) const;

    Component& Attach(const ComponentType& type);
    static void Awaken(Component& component);

    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    static void ApplyActivity(std::vector<Component*> affected);

    const WorldPose& World() const {
        if (_hasMoved) ComputeWorld();
        return _world;
    }
    void ComputeWorld() const;
    void MarkMoved();
    void SetWorldPose(const WorldPose& pose);

    std::string _name;
    std::string _tag;
    int _layer = 0;

    // Top-level objects hang under an unnamed holder of the scene's, which `parent()` hides.
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    PreciseVec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable WorldPose _world;
    mutable bool _hasMoved = true;

    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isHolder = false;
    bool _isBeingDestroyed = false;
    bool _isKeptAcrossScenes = false;
};

}  // namespace engine
