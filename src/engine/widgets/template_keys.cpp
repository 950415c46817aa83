// The keys that let a template write widgets tersely; docs/widgets.md lists them.

#include <string>

#include "engine/template.h"

namespace tt {
namespace {

/// Sets fields of the node's `kind` from a map whose keys lack the underscore, or else sets `firstField` alone.
void SetFields(const Value& value, NodePlan& plan, std::string_view kind, std::string_view firstField) {
  // Each key here plans a Widget as well, since a node without one would share its parent's box.
  plan.Use("Widget", value);
  BehaviourPlan& behaviour = plan.Use(kind, value);
  if (value.IsMap()) {
    // With a map, `firstField` gets no special treatment: under `label`, {text: Hi, size: 30} sets
    // _text and _size, and a map without `text` leaves _text alone.
    for (const auto& [key, field] : value.Entries()) behaviour.Set("_" + key, field);
  } else if (value) {
    // The short form: `label: Hi` sets _text. A value that tests false sets nothing, so the
    // behaviour is planned with its defaults.
    behaviour.Set(firstField, value);
  }
}

const TemplateKey kKeys[] = {
    {"screen", [](const Value& value, NodePlan& plan) { SetFields(value, plan, "WidgetLayer", "_order"); }},
    {"box", [](const Value& value, NodePlan& plan) { plan.Use("Widget", value).Set("_box", value); }},
    {"widget", [](const Value& value, NodePlan& plan) { SetFields(value, plan, "Widget", "_alpha"); }},
    {"arrange", [](const Value& value, NodePlan& plan) { SetFields(value, plan, "Arrangement", "_columns"); }},
    {"image", [](const Value& value, NodePlan& plan) { SetFields(value, plan, "Image", "_picture"); }},
    {"label", [](const Value& value, NodePlan& plan) { SetFields(value, plan, "Label", "_text"); }},
    {"button", [](const Value& value, NodePlan& plan) { SetFields(value, plan, "Button", "_click"); }},
    {"toggle", [](const Value& value, NodePlan& plan) { SetFields(value, plan, "Toggle", "_change"); }},
    {"bar", [](const Value& value, NodePlan& plan) { SetFields(value, plan, "Bar", "_value"); }},
    {"slider", [](const Value& value, NodePlan& plan) { SetFields(value, plan, "Slider", "_change"); }},
    {"scroll",
     [](const Value& value, NodePlan& plan) {
       SetFields(value, plan, "ScrollView", "_content");
       // _clips belongs to the Widget, not to the ScrollView that SetFields fills, so it takes a
       // step of its own. It makes Widget::PlaceIn cut the clip to this box for whatever lies
       // below.
       plan.Use("Widget", value).Set("_clips", Value::Parse("true", value.Where()));
     }},
};

}  // namespace
}  // namespace tt
