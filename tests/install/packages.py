#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What build.sh installs covers what the package build and the tests need.

Every package of debian/control's Build-Depends, and build-essential, is in
both of build.sh's lists (play and test; debhelper in the test list only). Every tool a test runs, and every
Python module a test script imports, comes from a package that build.sh test
installs, or that one of those depends on, or that every Debian system has.
A fresh machine has nothing else.

Usage: packages.py SOURCE_DIR
"""

import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

# Tools that no test source names where the scan below can see them: those
# build.sh itself runs, and those the test registrations find by a variable.
EXTRA_TOOLS = {
    "build.sh": ["cmake", "ctest", "ninja", "clang", "clang++", "setpriv", "apt-get"],
    "tests/a11y/CMakeLists.txt": ["/usr/libexec/at-spi-bus-launcher"],
}

# Where a test starts a process: the first word of the command.
TOOL_PATTERNS = {
    ".cpp": [r'(?:\bRun\(\{|emplace\(std::vector<std::string>\{)\s*"([^"$%]+)"'],
    ".h": [r'(?:\bRun\(\{|emplace\(std::vector<std::string>\{)\s*"([^"$%]+)"'],
    ".py": [r'(?:subprocess\.\w+|Popen)\(\s*\[\s*"([^"]+)"'],
    ".cmake": [r'\brun\(\s*\w+\s+\w+\s+([A-Za-z][\w.+-]*)'],
    "CMakeLists.txt": [r'find_program\(\s*\w+\s+([A-Za-z][\w.+-]*)'],
}


def fail(problems):
    print("build.sh leaves out what is needed:", file=sys.stderr)
    for p in problems:
        print("  " + p, file=sys.stderr)
    sys.exit(1)


def build_sh_list(source, what):
    out = subprocess.run(["bash", str(source / "build.sh"), "packages", what],
                         check=True, capture_output=True, text=True).stdout
    return set(out.split())


def build_depends(source):
    """The package names of debian/control's Build-Depends."""
    text = (source / "debian" / "control").read_text()
    field = re.search(r"^Build-Depends:(.*(?:\n[ \t].*)*)", text, re.M)
    names = set()
    for relation in field.group(1).split(","):
        first = relation.split("|")[0]
        name = re.sub(r"\(.*?\)|\[.*?\]|<.*?>", "", first).strip().split(":")[0]
        if name:
            # debhelper-compat is a name debhelper provides.
            names.add("debhelper" if name == "debhelper-compat" else name)
    return names


def scanned_tools(source):
    """{tool: file that runs it} from the tests' sources."""
    tools = {}
    for path in sorted((source / "tests").rglob("*")):
        if not path.is_file():
            continue
        patterns = TOOL_PATTERNS.get(path.name) or TOOL_PATTERNS.get(path.suffix)
        if not patterns:
            continue
        text = path.read_text(errors="replace")
        for pattern in patterns:
            for tool in re.findall(pattern, text):
                tools.setdefault(tool, str(path.relative_to(source)))
    for where, names in EXTRA_TOOLS.items():
        for tool in names:
            tools.setdefault(tool, where)
    return tools


def imported_modules(source):
    """{top-level module: script} imported by the tests' Python scripts,
    leaving out the standard library and the tests' own modules (a script
    may import another suite's helpers)."""
    modules = {}
    scripts = sorted((source / "tests").rglob("*.py"))
    own = {path.stem for path in scripts}
    for path in scripts:
        text = path.read_text(errors="replace")
        for name in re.findall(r"^\s*(?:import|from)\s+([A-Za-z_]\w*)", text, re.M):
            if name in sys.stdlib_module_names or name in own:
                continue
            modules.setdefault(name, str(path.relative_to(source)))
    return modules


def owner(path):
    """The package that installed path, trying the forms a merged /usr gives."""
    real = os.path.realpath(path)
    candidates = [path, real]
    for p in (path, real):
        if p.startswith("/usr/"):
            candidates.append(p[len("/usr"):])
        else:
            candidates.append("/usr" + p)
    for candidate in candidates:
        done = subprocess.run(["dpkg-query", "-S", candidate], capture_output=True, text=True)
        for line in done.stdout.splitlines():
            if line.startswith("diversion "):
                continue
            packages, _, _ = line.partition(": ")
            return packages.split(",")[0].strip().split(":")[0]
    return None


def installed_closure(roots):
    """The packages installed with roots: their dependencies, through the
    names other packages provide, and every package a base system has."""
    fields = "${Package}\t${Essential}\t${Priority}\t${Provides}\t${Depends}, ${Pre-Depends}\n"
    out = subprocess.run(["dpkg-query", "-W", "-f=" + fields],
                         check=True, capture_output=True, text=True).stdout
    depends, providers, base = {}, {}, set()

    def names(relations):
        for relation in relations.split(","):
            for alternative in relation.split("|"):
                name = re.sub(r"\(.*?\)", "", alternative).strip().split(":")[0]
                if name:
                    yield name

    for line in out.splitlines():
        package, essential, priority, provides, deps = (line.split("\t") + [""] * 5)[:5]
        depends[package] = list(names(deps))
        for name in names(provides):
            providers.setdefault(name, []).append(package)
        if essential == "yes" or priority == "required":
            base.add(package)
    reached, todo = set(), list(roots)
    while todo:
        name = todo.pop()
        for package in [name] + providers.get(name, []):
            if package in reached:
                continue
            reached.add(package)
            todo.extend(depends.get(package, []))
    return reached | base


def main():
    source = Path(sys.argv[1]).resolve()
    play, test = build_sh_list(source, "play"), build_sh_list(source, "test")
    problems = []
    for name in sorted(build_depends(source) | {"build-essential"}):
        for label, listed in (("play", play), ("test", test)):
            # Only the Debian package's own build uses debhelper; playing
            # builds with CMake alone.
            if label == "play" and name == "debhelper":
                continue
            if name not in listed:
                problems.append(f"{name} (debian/control's Build-Depends) is not in the {label} list")

    closure = installed_closure(test)
    # The PATH of a fresh system, not this one's.
    search = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"
    for tool, where in sorted(scanned_tools(source).items()):
        path = tool if os.path.isabs(tool) else shutil.which(tool, path=search)
        if not path or not os.path.exists(path):
            problems.append(f"{tool} (run by {where}) is not installed here")
            continue
        package = owner(path)
        if package is None:
            problems.append(f"{tool} (run by {where}) belongs to no package: {path}")
        elif package not in closure:
            problems.append(f"{tool} (run by {where}) comes from {package}, which build.sh test "
                            f"does not install")

    python = shutil.which("python3", path="/usr/bin")
    for module, where in sorted(imported_modules(source).items()):
        found = subprocess.run(
            [python, "-c", "import importlib.util, sys\n"
             "where = importlib.util.find_spec(sys.argv[1])\n"
             "print(where.origin if where.origin not in (None, 'namespace') "
             "else list(where.submodule_search_locations)[0])", module],
            capture_output=True, text=True)
        if found.returncode != 0:
            problems.append(f"the Python module {module} (imported by {where}) is not installed")
            continue
        package = owner(found.stdout.strip())
        if package is None or package not in closure:
            problems.append(f"the Python module {module} (imported by {where}) comes from "
                            f"{package or 'no package'}, which build.sh test does not install")
    if problems:
        fail(problems)
    print(f"{len(test)} packages for the tests, {len(play)} for playing: nothing left out")


if __name__ == "__main__":
    main()
