#pragma once
// The analytics facade every Part calls: firebasecall::Event(name) and the three-string form.
// The component lives on a scene object of the first scene and survives scene loads; events
// are sent only once its dependency check has passed. It also fetches the remote switch
// "RemoteAdsOn" into AdsManager::RemoteAdsOn and passes the player's consent to analytics.
#include <string>

#include "platform/core/Component.h"

class firebasecall : public eng::Component {
  public:
    /// The first created instance (null before one exists or after it was destroyed).
    static firebasecall* Instance();

    /// Result of the services' dependency check: 0 available, 7 unavailable (initial).
    int dependencyStatus = 7;
    /// True once the dependency check passed; events are sent only then.
    bool firebaseInitialized = false;

    /// Logs "True name" or "False name", then sends the event `name` when initialised.
    static void Event(const std::string& name);
    /// When initialised, sends one event named by the three strings joined without
    /// separators; logs nothing.
    static void Event(const std::string& name, const std::string& parameterName,
                      const std::string& parameterValue);

    /// '1': the four consent types granted, anything else: denied.
    void SendFirebaseConsentDetail(char ad_Personalization);

    void Awake() override;

  private:
    static bool Initialized();
    void OnDependencyCheck(int status);
    void FetchRemoteConfiguration();
    void OnFetched();
};
