"""Content pipeline of Tavimo: builds the app's resource tree from open sources."""
