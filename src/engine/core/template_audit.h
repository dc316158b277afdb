#pragma once

#include <string>
#include <vector>

#include "engine/core/binding.h"

namespace engine {

// While one exists, it watches what templates build, to find the slips that the compiler cannot.
class TemplateAudit {
 public:
  TemplateAudit();
  ~TemplateAudit();
  TemplateAudit(const TemplateAudit&) = delete;
  TemplateAudit& operator=(const TemplateAudit&) = delete;

  // A line for every Link that was never set and every Binding whose handler does not exist, among the
  // components that are still alive.
  std::vector<std::string> Faults() const;

  static void NoteComponent(const Component& component, std::size_t bytes);
  static void NoteBinding(const Binding& binding);

 private:
  friend void NoteLink(const ObjectId& link, const std::type_info& pointerType);

  struct LinkRecord {
    const ObjectId* link;
    const std::type_info* pointerType;
    Ref<const Component> owner;
    int number = 0;  // among its owner's, in the order of declaration
  };

  std::vector<LinkRecord> unclaimed_;
  std::vector<LinkRecord> links_;
  std::vector<Binding> bindings_;
};

}  // namespace engine
