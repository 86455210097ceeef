# Headers nearly every file of ours includes, parsed once per target instead of once per file.
set(FLICKBOARD_PRECOMPILED
  <algorithm> <functional> <map> <memory> <optional> <string> <string_view> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

function(flickboard_precompile target)
  target_precompile_headers(${target} PRIVATE ${FLICKBOARD_PRECOMPILED})
endfunction()
