/*
 * Fills a tree slot with a lit or unlit visual borrowed from the provider.
 * TreeOrnamentVisualParent keeps the state and swaps handles when it changes; once the load
 * succeeds it passes the number and the effect flag to TreeOrnamentVisual. The handle goes back to
 * the provider before another is requested, and on destruction.
 */
#include "game/Systems/ChristmasSystem/ChristmasTree/TreeOrnament.h"

#include "engine/Scene/Entity.h"

namespace Ostrand::Christmas {

using namespace Engine;

ENGINE_TYPE(TreeOrnamentVisual, Component);
ENGINE_TYPE(TreeOrnamentVisualParent, Component);

void TreeOrnamentVisual::Describe(TypeBuilder<TreeOrnamentVisual>& type) {
    type.Field("label", &TreeOrnamentVisual::label).Field("unlockEffect", &TreeOrnamentVisual::unlockEffect);
}

void TreeOrnamentVisual::Initialize(const std::string& text, bool isUnlock) {
    if (label) label->SetText(text);
    if (unlockEffect) unlockEffect->SetActive(isUnlock);
}

void TreeOrnamentVisualParent::Initialize(Ref<ITreeOrnamentProvider> provider, int index, bool isComplete) {
    _ornamentProvider = provider;
    Index = index;
    SetComplete(isComplete);
}

void TreeOrnamentVisualParent::SetComplete(bool isComplete) {
    // _isOrnamentComplete starts empty, which equals neither true nor false, so the first call
    // loads a visual even for an unlit slot.
    if (_isOrnamentComplete == isComplete) return;
    _isOrnamentComplete = isComplete;
    _isUnlock = true;
    ReloadVisuals();
}

void TreeOrnamentVisualParent::ReloadVisuals() {
    UnloadVisuals();
    if (!_ornamentProvider) return;
    _visualHandle = _ornamentProvider->GetOrnamentHandle(_isOrnamentComplete.value_or(false));
    if (!_visualHandle) return;
    _visualHandle->OnLoadSuccessful.Subscribe(this, &TreeOrnamentVisualParent::OnVisualLoaded);
    _visualHandle->InstantiateAsyncLocal(GetEntity());
}

void TreeOrnamentVisualParent::OnVisualLoaded(Ref<TreeOrnamentVisual> visual) {
    // Index counts from 0 and the label from 1, so Index 0 reads 1.
    if (visual) visual->Initialize(std::to_string(Index + 1), _isUnlock);
}

void TreeOrnamentVisualParent::UnloadVisuals() {
    if (!_visualHandle || !_visualHandle->IsValid() || !_ornamentProvider) return;
    _ornamentProvider->ReturnOrnamentHandle(_visualHandle);
    _visualHandle = nullptr;
}

}
