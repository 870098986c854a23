#!/bin/sh
# Makes a throw-away test CA, a server certificate for 127.0.0.1/localhost and
# a client certificate (also as a password-protected PKCS#12 file), all signed
# by that CA. Runs at build time into the build folder; nothing here is committed.
# Usage: make_test_certificates.sh OUT_DIR PKCS12_PASSWORD
set -eu
out=$1
p12pass=$2
mkdir -p "$out"
cd "$out"
days=3650
ec="-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"

openssl req -x509 $ec -keyout ca.key -out ca.pem -days $days \
    -subj "/O=Fake Jira Test/CN=Fake Jira Test CA" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null

cat > server.ext <<EXT
basicConstraints=CA:FALSE
keyUsage=critical,digitalSignature
extendedKeyUsage=serverAuth
subjectAltName=IP:127.0.0.1,DNS:localhost
EXT
openssl req $ec -keyout server.key -out server.csr -subj "/O=Fake Jira Test/CN=localhost" 2>/dev/null
openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days $days \
    -extfile server.ext -out server.pem 2>/dev/null

cat > client.ext <<EXT
basicConstraints=CA:FALSE
keyUsage=critical,digitalSignature
extendedKeyUsage=clientAuth
EXT
openssl req $ec -keyout client.key -out client.csr -subj "/O=Fake Jira Test/CN=Fake Jira Demo Client" 2>/dev/null
openssl x509 -req -in client.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days $days \
    -extfile client.ext -out client.pem 2>/dev/null
openssl pkcs12 -export -in client.pem -inkey client.key -certfile ca.pem \
    -name "Fake Jira Demo Client" -passout "pass:$p12pass" -out client.p12

rm -f server.csr client.csr server.ext client.ext ca.srl
