#pragma once

#include <memory>

#include "engine/Actor.h"
#include "engine/Routine.h"

class UILoading;
namespace platform {
class PatchClient;
}

// Drives the loader scene: the gateway check, the patch, the downloaded tables, and on to the intro.
class LoadingStart : public engine::Actor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString languageKey MEMBER languageKey)

public:
    void UpdatePatch() { RunPatchStep(CheckForPatch()); }
    void UpdateGame() { RunPatchStep(Download()); }
    void InstallPackage(const QString& packageName) { RunPatchStep(Install(packageName)); }

private:
    void OnStart() override;

    // An error in the step ends in the loading-error popup.
    void RunPatchStep(engine::Routine step);
    engine::Routine CheckForPatch();
    engine::Routine Download();
    engine::Routine Install(QString packageName);
    engine::Routine LoadGameAsync();
    engine::Routine DoMoveToIntro();
    std::unique_ptr<platform::PatchClient> PrepareClient();
    void OnProgressChanged(float progress, const QString& status);

    UILoading* uILoading = nullptr;
    QString languageKey;  // empty: the system's language
    bool _isCompletedProgress = false;
};
