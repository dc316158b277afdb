/*
 * Keeps the scene tree: who owns which child and component, how nodes move, how templates fill
 * them, and where they lie. Changes to a node's activity go to LifeCycle, which spreads them
 * downwards and calls the hooks. A node joins its parent before its template runs, but stays
 * inactive until the template is done. World geometry is worked out up the chain of parents on
 * each call, so nothing has to be refreshed after a move.
 */
#include "engine/core/node.h"

#include <stdexcept>

#include "engine/core/life_cycle.h"
#include "engine/core/runtime.h"
#include "engine/core/template_audit.h"

namespace engine {
namespace {

struct LayerNames {
  static constexpr std::size_t kLimit = 32;
  // The first entry gives "Default" the number 0, the layer of a node without a parent.
  std::vector<std::string> names{"Default"};
};

LifeCycle& Life() { return Runtime::Current().Life(); }

}  // namespace

Node::Node(std::string nodeName, Node* parent)
    : name(std::move(nodeName)),
      layer(parent ? parent->layer : 0),
      parent_(parent),
      active_(!parent || parent->active_) {}

Component& Node::Attach(std::unique_ptr<Component> component, std::size_t bytes) {
  Component& added = *components_.emplace_back(std::move(component));
  // Must come before Wake, which reads the node's active_. On an inactive node Wake returns at
  // once, and a later SyncActive does the waking.
  added.node_ = this;
  TemplateAudit::NoteComponent(added, bytes);
  Life().Wake(added);
  Life().SyncRunning(added);
  return added;
}

Node& Node::AddChild(std::string childName) {
  return *children_.emplace_back(new Node(std::move(childName), this));
}

Node& Node::AddChild(std::string childName, Template build) {
  Node& child = AddChild(std::move(childName));
  child.template_ = std::make_shared<const Template>(std::move(build));
  child.Build(*child.template_);
  return child;
}

Node& Node::Copy(Node& parent) const {
  if (!template_) throw std::logic_error("\"" + name + "\" was not made by a template and cannot be copied");
  Node& copy = parent.AddChild(name);
  // The copy starts with this node's present name and shares its template, so it can be copied in
  // turn.
  copy.template_ = template_;
  copy.Build(*template_);
  return copy;
}

void Node::Build(const Template& build) {
  building_ = true;
  // Children made by the template take this value from their parent, so they start inactive as
  // well.
  active_ = false;
  try {
    build(*this);
  } catch (...) {
    // Takes the half-built node out of the tree before the error goes on to the caller.
    if (parent_) DestroyNow();
    throw;
  }
  building_ = false;
  // Needs building_ to be false already, or the node would be found inactive again.
  Life().SyncActive(*this);
}

void Node::SetParent(Node* parent) {
  // The hidden root of a scene has no parent and cannot be moved.
  if (dying_ || !parent_) return;
  if (!parent) {
    for (parent = parent_; parent->parent_;) parent = parent->parent_;
  }
  if (parent == parent_) return;
  if (parent->IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot become its own descendant");
  parent->children_.push_back(Detach());
  // Detach has cleared parent_, and SyncActive needs the new one to work out the active state.
  parent_ = parent;
  Life().SyncActive(*this);
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  // The node is moved out of its slot first, since erasing a slot that still owned it would delete
  // it.
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    // Only the first child of a given name is followed. For "Panel/Title", the first "Panel" alone
    // is searched for "Title", even when a later "Panel" has one.
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Nodes in between shift by one. In [A, B, C, D], moving A to 2 gives [B, C, A, D], and moving D
  // to 1 gives [A, D, B, C].
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Node::BringToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Life().SyncActive(*this);
}

void Node::Destroy() { Life().DestroyLater(*this); }
void Node::DestroyNow() { Life().Destroy(*this); }

Vec3 Node::LocalPosition() const { return transform.position + Vec3(transform.AnchorIn(ParentRect()), 0); }

void Node::SetLocalPosition(Vec3 position) {
  transform.position = position - Vec3(transform.AnchorIn(ParentRect()), 0);
}

void Node::SetWorldPosition(Vec3 position) {
  // The parent's inverse turns a world position into one in the parent's space, which
  // SetLocalPosition expects.
  SetLocalPosition(parent_ ? parent_->LocalToWorld().Inverse()(position) : position);
}

Affine Node::LocalToWorld() const {
  const Affine toParent = transform.ToParent(ParentRect());
  return parent_ ? parent_->LocalToWorld() * toParent : toParent;
}

int LayerIndex(std::string_view name) {
  auto& names = Service<LayerNames>().names;
  const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
  // An unknown name yields names.size(), so this is reached only when all 32 numbers are taken and
  // the name is not among them.
  if (index == LayerNames::kLimit) throw std::length_error("too many layers");
  if (index == names.size()) names.emplace_back(name);
  return static_cast<int>(index);
}

}  // namespace engine
