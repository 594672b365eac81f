/*
 * Keeps one list of the existing framework components, which serves both the search by class name
 * and the shutdown at the end of a scene.
 */
#include "Framework.h"

namespace {
std::vector<FrameworkComponent*> components;
}

FrameworkComponent::FrameworkComponent(QObject* parent)
    : Behaviour(parent)
{
    components.push_back(this);
}

FrameworkComponent::~FrameworkComponent()
{
    std::erase(components, this);
}

FrameworkComponent* FrameworkComponent::Find(const char* className)
{
    const auto found = std::ranges::find_if(components, [className](const FrameworkComponent* component) {
        return component->inherits(className) && !component->IsDestroyed();
    });
    return found == components.end() ? nullptr : *found;
}

void BaseComponent::OnDestroy()
{
    // Goes through a copy, because a Shutdown that creates or deletes a component changes the
    // list.
    for (FrameworkComponent* component : std::vector(components))
        Guard([component] { component->Shutdown(); });
}
