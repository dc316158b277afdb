#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

// Dresses an empty node: adds components and children, and sets their fields. Nothing in the node wakes
// before the function has returned. It runs again for every copy, so it captures by value.
using Template = std::function<void(Node&)>;

// A scene object. It owns its components and its children; everything else holds a Ref.
class Node final : public Object {
 public:
  std::string name;
  std::string tag;
  int layer = 0;  // see LayerIndex
  Transform transform;

  // Components. Outside a template, one added to an active node wakes inside the call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), sizeof(T)));
  }
  // The first component that is a T, which may be an interface; or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // These three take in this node too, and inactive nodes.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* match = Get<T>();
    for (std::size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->GetInChildren<T>();
    return match;
  }
  // Parents before children. `visit` must leave the tree as it is.
  template <class Visit>
  void ForEachInTree(Visit&& visit) {
    visit(*this);
    for (const auto& child : children_) child->ForEachInTree(visit);
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The tree. Later children are drawn over earlier ones.
  Node& AddChild(std::string childName = {});
  Node& AddChild(std::string childName, Template build);
  // Runs the template that made this node again, under `parent`. Later changes to this node are not copied.
  Node& Copy(Node& parent) const;
  // Null for a node at the top of its scene.
  Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  // Keeps `transform` as it is. Null moves the node to the top of its scene.
  void SetParent(Node* parent);
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  // A descendant by its path of names, like "Panel/Title"; or null.
  Node* Find(std::string_view path) const;
  bool IsWithin(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return active_; }

  // At the end of the frame.
  void Destroy();
  // Refs read as empty from here on; the memory stays until the end of the frame.
  void DestroyNow();

  // Geometry. The local rectangle has the pivot at its origin.
  Rect LocalRect() const { return transform.RectIn(ParentRect()); }
  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size) { transform.size += size - Size(); }
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Vec3 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vec3 position);
  Affine LocalToWorld() const;

 private:
  friend class LifeCycle;
  friend class SceneManager;

  Node(std::string nodeName, Node* parent);

  Component& Attach(std::unique_ptr<Component> component, std::size_t bytes);
  std::unique_ptr<Node> Detach();
  void Build(const Template& build);
  Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }

  Node* parent_;  // null only for the hidden root of a scene
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const Template> template_;
  bool activeSelf_ = true;
  bool active_;
  bool building_ = false;
  bool dying_ = false;
};

// The number of a named layer, from 0 ("Default") to 31. A name gets its number when it is first asked for.
int LayerIndex(std::string_view name);

}  // namespace engine
