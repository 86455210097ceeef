# Headers nearly every file of ours includes, parsed once per target instead of once per file.
# A precompiled header is seen by every file of its target, so it hides a missing #include;
# one CI build (the asan preset) turns it off to catch those.
option(FLICKBOARD_PCH "Precompile the standard, math and JSON headers every file includes" ON)

set(FLICKBOARD_PRECOMPILED
  <algorithm> <functional> <map> <memory> <optional> <string> <string_view> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

function(flickboard_precompile target)
  if(FLICKBOARD_PCH)
    target_precompile_headers(${target} PRIVATE ${FLICKBOARD_PRECOMPILED})
  endif()
endfunction()
