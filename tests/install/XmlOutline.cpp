// Prints an XML file as one line per fact, for shell scripts to grep:
//   /component/@type=desktop-application     an attribute
//   /component/launchable=foo.desktop         an element and its own text, whitespace simplified
//   /svg/#namespace=http://www.w3.org/2000/svg  where an element's namespace differs from its parent's
// Exits 1, saying where, if the file cannot be read or is not well-formed XML.
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <QXmlStreamReader>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: xml-outline FILE.xml\n");
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "xml-outline: cannot read %s\n", argv[1]);
    return 1;
  }

  QXmlStreamReader xml(&file);
  QTextStream out(stdout);
  QStringList path;
  QStringList namespaces{QString()};
  QStringList texts;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      path.append(xml.name().toString());
      const QString where = "/" + path.join('/');
      const QString ns = xml.namespaceUri().toString();
      if (ns != namespaces.last()) out << where << "/#namespace=" << ns << '\n';
      namespaces.append(ns);
      for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        out << where << "/@" << attribute.qualifiedName() << '=' << attribute.value() << '\n';
      }
      texts.append(QString());
    } else if (xml.isCharacters()) {
      if (!texts.isEmpty()) texts.last() += xml.text();
    } else if (xml.isEndElement()) {
      out << '/' << path.join('/') << '=' << texts.takeLast().simplified() << '\n';
      path.removeLast();
      namespaces.removeLast();
    }
  }
  out.flush();
  if (xml.hasError()) {
    std::fprintf(stderr, "xml-outline: %s:%lld:%lld: %s\n", argv[1], xml.lineNumber(),
                 xml.columnNumber(), qPrintable(xml.errorString()));
    return 1;
  }
  return 0;
}
