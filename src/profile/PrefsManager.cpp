// placeholder until the profile lands
