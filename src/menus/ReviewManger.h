#pragma once
// The review panel's component: the first time the panel shows, it asks the platform's
// in-app review service for review information and launches the review flow with it.
// Errors are only reported as analytics events ("RateUs_Error_" + the code's name, or
// "RateUs_Error_Lunch_" + the name when the launch fails); the game goes on.
#include "platform/core/Component.h"

class ReviewManger : public eng::Component {
  public:
    void Start() override;

  private:
    eng::Routine RequestReview();
};
