#pragma once
// The A/B value that switches the connectivity check on (1) or off. The remote-configuration
// code keeps it in the profile ("CheckInternet", once "ABTestingRecieved" is stored); until an
// answer arrived it is 1. This is the one place the check reads it, so the analytics SDK
// stand-in can take it over when it publishes the value itself.
int CheckButtonChoice();
