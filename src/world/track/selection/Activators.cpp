/*
 * Switches drawing on and off with the chunk's signals, starting hidden. One class also switches
 * its whole object and passes the signals on to a `RandomizerBuild` below it; the other leaves the
 * object active and switches a list of renderers.
 */
#include "world/track/selection/Activators.h"

#include "engine/render/Renderer.h"
#include "world/track/selection/Randomizers.h"

namespace dashmere {

ENGINE_COMPONENT(RendererActivator);
ENGINE_COMPONENT(TrainRendererActivator);

void RendererActivator::OnCreate() {
    // The base call subscribes to the chunk's signals; without it the object would stay hidden.
    TrackBehaviour::OnCreate();
    ShowRenderer(false);
}

void RendererActivator::OnActivate() {
    ShowRenderer(true);
    object().SetActive(true);
    if (object().childCount() == 0) return;
    if (const auto builder = object().GetComponentInChildren<RandomizerBuild>()) builder->OnActivate();
}

void RendererActivator::OnDeactivate() {
    ShowRenderer(false);
    object().SetActive(false);
    if (object().childCount() == 0) return;
    if (const auto builder = object().child(0).GetComponent<RandomizerBuild>()) builder->OnDeactivate();
}

void RendererActivator::ShowRenderer(bool shown) {
    if (const auto renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(shown);
}

void TrainRendererActivator::OnCreate() {
    TrackBehaviour::OnCreate();
    // Gathered once, so renderers added later are not switched. Those destroyed since are passed
    // over in `Show`.
    renderers = object().GetComponentsInChildren<engine::Renderer>();
    OnDeactivate();
}

void TrainRendererActivator::Show(bool shown) {
    for (const auto& renderer : renderers) {
        if (renderer) renderer->SetEnabled(shown);
    }
}

}  // namespace dashmere
