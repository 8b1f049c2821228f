import { defineConfig } from 'vitest/config';

// The console is served from /qvgui/ by the console server, which embeds ../web at build time.
// Relative references keep the page working under any prefix that ends in a slash.
export default defineConfig({
  base: './',
  build: {
    outDir: '../web',
    emptyOutDir: true,
    assetsDir: 'assets',
    chunkSizeWarningLimit: 1300,
  },
  test: {
    environment: 'jsdom',
    include: ['src/**/*.test.{ts,tsx}'],
  },
});
