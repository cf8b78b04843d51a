# Sourced by the tests of an installed or unpacked program: the menu entry
# and the metainfo under SHARE (PREFIX/share), as the desktop's validators
# and a German or French desktop see them. Needs fail.

# appstreamcli's one remark, in pedantic mode only: it would have component
# ids in lowercase, but this one is the name the program gives Wayland for
# its desktop file (QGuiApplication::setDesktopFileName), and a reverse-DNS
# name with the application's own capitals is what desktops use.
appstream_allowed='P: org.tarvel.Tarvel:3: cid-contains-uppercase-letter org.tarvel.Tarvel'

check_desktop_files() {
  local share=$1 out status
  local desktop=$share/applications/org.tarvel.Tarvel.desktop
  local metainfo=$share/metainfo/org.tarvel.Tarvel.metainfo.xml
  [ -f "$desktop" ] || fail "no $desktop"
  [ -f "$metainfo" ] || fail "no $metainfo"

  out=$(desktop-file-validate "$desktop" 2>&1) && status=0 || status=$?
  [ "$status" -eq 0 ] && [ -z "$out" ] || fail "desktop-file-validate on $desktop (status $status): $out"
  out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) && status=0 || status=$?
  local issues
  issues=$(grep -E '^[A-Z]: ' <<<"$out" | grep -vxF "$appstream_allowed" || true)
  [ "$status" -eq 0 ] && [ -z "$issues" ] || fail "appstreamcli validate --pedantic on $metainfo (status $status): $out"

  local line
  for line in 'Name=Tarvel' 'GenericName=Memory Game' 'Icon=tarvel' 'Exec=tarvel %f' \
    'Categories=Game;LogicGame;' 'StartupWMClass=Tarvel' \
    'GenericName[de]=Gedächtnisspiel' 'GenericName[fr]=Jeu de mémoire'; do
    grep -qxF "$line" "$desktop" || fail "the .desktop file lacks $line"
  done
  # Each text in German and French, and not the English one left as it was.
  local key lang english
  for key in Name Comment Keywords; do
    english=$(sed -n "s/^$key=//p" "$desktop")
    [ -n "$english" ] || fail "the .desktop file has no $key"
    for lang in de fr; do
      grep -q "^$key\[$lang\]=." "$desktop" || fail "the .desktop file has no $key[$lang]"
      [ "$key" = Name ] || ! grep -qxF "$key[$lang]=$english" "$desktop" \
        || fail "the .desktop file's $key[$lang] is the English text"
    done
  done

  python3 - "$metainfo" <<'PY' || fail "the metainfo file lacks the above"
import sys
import xml.etree.ElementTree as ET

lang = "{http://www.w3.org/XML/1998/namespace}lang"
root = ET.parse(sys.argv[1]).getroot()
failures = []

# Every text a software centre shows, in German and French as in English.
for path in ("summary", "description/p", "screenshots/screenshot/caption"):
    found = root.findall(path)
    english = [e for e in found if e.get(lang) is None]
    if not english:
        failures.append("no %s" % path)
    for language in ("de", "fr"):
        texts = [e.text.strip() for e in found if e.get(lang) == language]
        if len(texts) != len(english) or "" in texts:
            failures.append("%d of %d %s in %s" % (len(texts), len(english), path, language))
        if set(texts) & {e.text.strip() for e in english}:
            failures.append("an English %s as %s" % (path, language))

def one(path, attribute=None):
    e = root.find(path)
    return None if e is None else (e.get(attribute) if attribute else (e.text or "").strip())

want = {
    ("launchable[@type='desktop-id']", None): "org.tarvel.Tarvel.desktop",
    ("content_rating", "type"): "oars-1.1",
    ("provides/binary", None): "tarvel",
}
for (path, attribute), value in want.items():
    if one(path, attribute) != value:
        failures.append("%s%s is %r, not %r" % (path, "@" + attribute if attribute else "", one(path, attribute), value))
homepage = one("url[@type='homepage']") or ""
if not homepage.startswith("https://"):
    failures.append("the homepage is %r" % homepage)
image = one("screenshots/screenshot[@type='default']/image") or ""
if not (image.startswith("https://") and image.endswith("/docs/game.png")):
    failures.append("the default screenshot is %r" % image)
for f in failures:
    print("FAIL: metainfo: " + f, file=sys.stderr)
sys.exit(1 if failures else 0)
PY
}
