export { ResourcePropertiesPage } from './ResourcePropertiesPage';
