/*
 * Takes the app from the loader scene to the intro. OnStart builds the screen and starts the
 * gateway, which is given both the screen and this actor. The patch steps run as routines inside
 * ShowingErrors, so a failure in one becomes a popup. A check leads to a prompt, a download or
 * straight to the game's resources, and the last two meet in LoadGameAsync, which loads the tables
 * and moves to the intro.
 */
#include "app/loader/LoadingStart.h"

#include "app/Core.h"
#include "app/Defines.h"
#include "app/loader/UILoading.h"
#include "app/log/LogManager.h"
#include "app/util/DeviceHelpers.h"
#include "data/StaticTableManager.h"
#include "engine/Display.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "net/ConnectionGateway.h"
#include "platform/Files.h"
#include "platform/Patcher.h"
#include "platform/Profile.h"
#include "platform/Telemetry.h"
#include "ui/loading/LoadingInstance.h"

using platform::PatchClient;
using platform::UpdateMetadata;

namespace {

// Copies the bundled sheets unchanged into the profile's loc folder and gives them an .xml name. A
// sheet whose file is called Korean.csv would become loc/Korean.xml.
void PrepareLocalizationSheets() {
    for (const engine::Resource& sheet : engine::Resources::Get().FindAll("loc"))
        platform::WriteFile(platform::Profile::Get().PathOf("loc/" + QFileInfo(sheet.File()).baseName() + ".xml"),
                            sheet.Bytes());
}

void DoInitPlatformService() {
    const auto status = platform::AppPlatform::Get().CheckAndFixDependencies();
    platform::AppPlatform::Get().EnableAnalyticsCollection();
    // An unavailable service is only logged; start-up goes on without it.
    if (status != platform::AppPlatform::Status::Available)
        Logger::Log(Format("The app platform service is not available: {0}", static_cast<int>(status)),
                    LogLevel::ERROR);
}

// The patcher's sheets are named after languages in English, which is how the system's is given.
QString GetSystemCulture() { return LanguageHelper::GetLanguage(); }

void ReportStep(LogStep step) { Core::System().LogManager->SendUserStep(step); }

// The await has to sit inside the try: a step can fail long after it was started, and its
// exception surfaces here when the step is resumed. The step is taken by value so that this
// routine owns it while it waits.
engine::Routine ShowingErrors(engine::Routine step, UILoading* screen) {
    try {
        co_await step;
    } catch (...) {
        Logger::ExceptionLog(std::current_exception());
        screen->ShowLoadingError();
    }
}

}  // namespace

// The screen is created first because the lines below write to it and the gateway receives a
// reference to it.
void LoadingStart::OnStart() {
    uILoading = UIBase::Create<UILoading>(this, "UILoading", engine::Display::Get().WorldLayer());
    uILoading->TxtVersion = Format("V {0}", QCoreApplication::applicationVersion());
    LoadingInstance::Instance()->HideLoading();
    engine::Guard(PrepareLocalizationSheets);
    (new ConnectionGateway(*uILoading, *this))->GatewayStart();
    DoInitPlatformService();
}

void LoadingStart::RunPatchStep(engine::Routine step) {
    engine::StartRoutine(this, ShowingErrors(std::move(step), uILoading));
}

// Builds a client for one step. The caller keeps it in its own routine, so it lives across the
// awaits and is destroyed when that step ends.
std::unique_ptr<PatchClient> LoadingStart::PrepareClient() {
    auto client = std::make_unique<PatchClient>(languageKey.isEmpty() ? GetSystemCulture() : languageKey);
    client->onProgress = [this](float progress, const QString& status) { OnProgressChanged(progress, status); };
    return client;
}

engine::Routine LoadingStart::CheckForPatch() {
    UpdateMetadata metadata;
    const auto client = PrepareClient();
    co_await client->GetUpdateMetadata(metadata);
    ReportStep(LogStep::ReadyAssetBundle);

    // Three ways on. Any status but NoUpdate asks the user first, and UpdateGame runs only on OK.
    // With NoUpdate but no installed version there is nothing to play with yet, so the download
    // starts unasked. Otherwise the installed resources are loaded at once.
    if (metadata.status != UpdateMetadata::Status::NoUpdate)
        uILoading->ShowPatchPrompt(PatchClient::FormatSize(metadata.size), [this] { UpdateGame(); });
    else if (PatchClient::InstalledVersion().isEmpty())
        co_await Download();
    else
        co_await LoadGameAsync();
}

engine::Routine LoadingStart::Download() {
    ReportStep(LogStep::DownloadAssetBundle);
    const auto client = PrepareClient();
    co_await client->Update();
    ReportStep(LogStep::CompleteAssetBundle);
    co_await LoadGameAsync();
}

// The name is taken by value, because a reference could dangle once the routine suspends. Unlike
// Download, this step stops after initializing the resources and does not go on to the intro.
engine::Routine LoadingStart::Install(QString packageName) {
    const auto client = PrepareClient();
    co_await client->Update(packageName);
    PatchClient::InitializeResources();
}

void LoadingStart::OnProgressChanged(float progress, const QString& status) {
    // Completion sticks. After reports of 0.4 and 1.0 the bar is full, and a later 0.2 still shows
    // "Completed!" and 1, so the bar does not run backwards.
    _isCompletedProgress |= progress >= 1;
    uILoading->TxtDesc = _isCompletedProgress ? "Completed!" : status;
    uILoading->FilledLoading = _isCompletedProgress ? 1 : progress;
}

engine::Routine LoadingStart::LoadGameAsync() {
    engine::Guard(PatchClient::InitializeResources);  // without the patch the shipped files serve
    LoadingInstance::Instance()->ShowLoading(eLoadingType::ShowLastLoading);
    // Yields a frame between showing the loading display and starting on the tables.
    co_await engine::NextFrame();
    // The app can do without the tables, so the intro follows whether they loaded or not.
    StaticTableManager::LoadAll(this, [this](bool) { engine::StartRoutine(this, DoMoveToIntro()); });
}

// The intro takes this scene's place, which ends the routine.
engine::Routine LoadingStart::DoMoveToIntro() {
    const auto load = engine::Scenes::Get().Load(SceneDefine::Intro, false);
    for (int frame = 0; !load->isDone; ++frame) {
        // One to three dots, changing every ten frames: frames 0 to 10 show one, 11 to 20 two, 21
        // to 30 three, and frame 31 is back to one.
        uILoading->TxtDesc = "Entering Quovara" + QString(1 + std::max(frame - 1, 0) / 10 % 3, '.');
        // Activation is allowed only once loading has reached Ready; the loop then waits for
        // isDone.
        if (load->progress >= engine::SceneLoad::Ready) load->allowActivation = true;
        co_await engine::NextFrame();
    }
}

#include "moc_LoadingStart.cpp"
