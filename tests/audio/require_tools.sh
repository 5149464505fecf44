# Sourced by the scripts that start a private sound server or a screen reader: require_tools HINT
# TOOL... returns when every TOOL is installed. Otherwise the test is skipped (exit 77) on a developer's machine,
# and fails in CI (CI set), where tools/setup installs them: a green CI run never hides a skip.
# HINT names the Debian packages that bring them. A TOOL python3:MODULE is a module of Debian's
# Python.
require_tools() {
  local hint=$1 tool
  shift
  for tool in "$@"; do
    if [[ $tool == python3:* ]]; then
      /usr/bin/python3 -c "import ${tool#python3:}" 2>/dev/null && continue
    else
      command -v "$tool" >/dev/null && continue
    fi
    if [ -n "${CI:-}" ]; then
      echo "FAIL: $tool is not installed, and in CI every test that needs it must run" \
           "(tools/setup test installs $hint)"
      exit 1
    fi
    echo "SKIP: $tool is not installed (Debian packages $hint)"
    exit 77
  done
}
