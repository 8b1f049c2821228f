// HTTP/1.1 listeners (plain or TLS) that hand requests to an Endpoint and stream chunked answers.
#pragma once

#include "net/endpoint.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <memory>
#include <string>

namespace qvsim {

// Starts accepting on address:port; throws boost::system::system_error when the port is busy.
// `tls` may be null for plain HTTP. The endpoint and context must outlive the io_context's run.
void listen(boost::asio::io_context& ioc, const std::string& address, unsigned short port,
            std::shared_ptr<Endpoint> endpoint, boost::asio::ssl::context* tls, bool verbose);

// A TLS server context from PEM files (certificate chain and key).
std::unique_ptr<boost::asio::ssl::context> makeServerTls(const std::string& certFile, const std::string& keyFile);

}  // namespace qvsim
