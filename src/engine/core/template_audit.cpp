/*
 * Records the links, components and bindings made while an audit exists, and later lists those
 * left unset or unresolved. Links are noted first and wait unclaimed until NoteComponent finds
 * which of them lie inside the component, so a component has to be noted after its links. The
 * functions share one pointer to the audit and record nothing while it is null.
 */
#include "engine/core/template_audit.h"

#include <fmt/format.h>

#include "engine/core/node.h"

namespace engine {
namespace {

TemplateAudit* watching = nullptr;

// A control may add its own value to the bound arguments.
bool ResolvesForSomeControl(Binding binding) {
  if (binding.Resolves()) return true;
  // Adds one last argument, which then takes a value of each type in turn.
  binding.arguments.emplace_back();
  for (const Argument& value : std::vector<Argument>{false, 0, 0.0f, std::string(), Vec2(0)}) {
    binding.arguments.back() = value;
    if (binding.Resolves()) return true;
  }
  return false;
}

}  // namespace

TemplateAudit::TemplateAudit() { watching = this; }
TemplateAudit::~TemplateAudit() { watching = nullptr; }

void NoteLink(const ObjectId& link, const std::type_info& pointerType) {
  if (watching) watching->unclaimed_.push_back({&link, &pointerType});
}

void TemplateAudit::NoteComponent(const Component& component, std::size_t bytes) {
  if (!watching) return;
  // The cast to void gives the start of the whole object, from which `bytes` is measured, wherever
  // its Component part lies.
  const auto start = reinterpret_cast<std::uintptr_t>(dynamic_cast<const void*>(&component));
  int number = 0;
  for (const LinkRecord& record : std::exchange(watching->unclaimed_, {})) {
    // The subtraction is unsigned, so an address below the start wraps to a huge value and one
    // comparison checks both ends. For 64 bytes from 1000, 1063 passes while 999 and 1064 fail.
    const bool isMember = reinterpret_cast<std::uintptr_t>(record.link) - start < bytes;
    if (isMember) watching->links_.push_back({record.link, record.pointerType, component, ++number});
  }
}

void TemplateAudit::NoteBinding(const Binding& binding) {
  if (watching) watching->bindings_.push_back(binding);
}

std::vector<std::string> TemplateAudit::Faults() const {
  std::vector<std::string> faults;
  for (const LinkRecord& record : links_) {
    // The owner is tested first, because the link lies inside it and can't be read once it is
    // gone.
    if (!record.owner || record.link->IsSet()) continue;
    faults.push_back(fmt::format("{} on \"{}\": link {}, to a {}, is not set", record.owner->TypeName(),
                                 record.owner->GetNode().name, record.number,
                                 ShortTypeName(*record.pointerType)));
  }
  for (const Binding& binding : bindings_) {
    if (binding.target && !ResolvesForSomeControl(binding)) faults.push_back("no handler " + binding.Label());
  }
  return faults;
}

}  // namespace engine
